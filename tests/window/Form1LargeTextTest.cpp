// A paste of 10 MB, as a user pastes a whole file: every byte arrives where it belongs, and a
// paint of any field lays out only what it shows.
#include <QCursor>
#include <vector>

#include "AnsiText.h"
#include "TextConversion.h"
#include "TextStretch.h"
#include "window/Form1Fixture.h"

namespace {

// Russian prose in windows-1251 with every other byte of the page mixed in, 10 MB of it.
std::string LargeText() {
    const std::string prose = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! ";
    std::string text;
    text.reserve(10'000'000);
    for (unsigned i = 0; text.size() < 10'000'000; ++i) {
        text += prose;
        text += static_cast<char>(0x20 + i % 0xE0);  // no zero byte, which would end a write
    }
    text.resize(10'000'000);
    return text;
}

void Paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace

TEST_F(Form1Test, TenMegabytesPastedArriveWholeAndPaintsLayOutOnlyWhatShows) {
    const std::string text = LargeText();
    const std::string utf8 = CodePageToUtf8(text);
    Paste(form->Edit1, FromAnsi(text));
    ASSERT_EQ(form->Edit1->Text().size(), text.size());
    EXPECT_TRUE(form->Edit1->Text() == text);
    EXPECT_TRUE(form->Edit2->Text() == utf8) << "Edit2 holds " << form->Edit2->Text().size() << " bytes";
    EXPECT_EQ(form->Edit5->Text().size(), 2 * utf8.size());
    EXPECT_TRUE(form->Edit5->Text() == BytesToHex(utf8));
    EXPECT_TRUE(ClipboardBytes() == utf8);
    EXPECT_EQ(ClipboardText().size(), static_cast<qsizetype>(utf8.size()));

    // Back: the UTF-8 bytes as 1251 characters, pasted into Edit4, give the text in Edit3.
    Paste(form->Edit4, FromAnsi(utf8));
    EXPECT_TRUE(form->Edit4->Text() == utf8);
    EXPECT_TRUE(form->Edit3->Text() == text);

    for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        for (int position : {0, field->cursorPosition() / 2, static_cast<int>(field->Text().size())}) {
            field->setCursorPosition(position);
            const std::size_t before = TTextStretch::LaidOutCharacters();
            field->repaint();
            EXPECT_LT(TTextStretch::LaidOutCharacters() - before, 5000u)
                << field->objectName().toStdString() << " at " << position;
        }
    }
}

// A paste large enough to hold the window a while shows the busy cursor from before the text
// changes until the event loop has control again; a key in the text it leaves is a moment.
TEST_F(Form1Test, ALargePasteShowsTheBusyCursorWhileItRuns) {
    std::vector<bool> busy;
    const auto busyNow = [] {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    QObject::connect(form->Edit4, &TCustomEdit::textChanged, form->Edit4, [&] { busy.push_back(busyNow()); });
    Paste(form->Edit4, QString(24'000'000, QLatin1Char('a')));
    ASSERT_EQ(form->Edit4->Text().size(), 24'000'000u);
    EXPECT_EQ(busy, std::vector<bool>{true});
    QApplication::processEvents();
    EXPECT_FALSE(busyNow()) << "once the event loop has control again";
    QTest::keyClick(form->Edit4, Qt::Key_Backspace);
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(busyNow());
}
