#include <algorithm>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>

#include "TestText.h"
#include "TextConversion.h"
#include "window/Form1Fixture.h"

using test_text::Bytes;

namespace {

// How Qt draws the field's text in a plain QLineEdit with the field's font, shaped, as every
// QLineEdit is by default: Arabic joined, Hebrew points and Thai and Vietnamese marks in place.
QImage ShapedReference(const TEdit* field) {
    QFont font;
    font.setFamilies(field->font().families());
    font.setStyleHint(field->font().styleHint());
    font.setPixelSize(field->font().pixelSize());
    font.setResolveMask(QFont::AllPropertiesResolved);  // nothing else taken from the window
    // A sibling of the field, so that it is drawn in the same active window.
    QLineEdit reference(field->parentWidget());
    reference.setFont(font);
    reference.setPalette(field->palette());
    reference.resize(field->size());
    reference.setText(field->text());
    reference.setCursorPosition(field->cursorPosition());
    reference.show();
    return reference.grab().toImage();
}

// Pixels that differ inside the frame. A line whose fallback font is taller (Thai) sits higher,
// in the field as in a QLineEdit: once the field kept its own font's baseline, 2-3 px lower.
int DifferingPixelsUpToTheBaseline(const QImage& drawn, const QImage& expected) {
    if (drawn.size() != expected.size()) return drawn.width() * drawn.height();
    constexpr int kFrame = 3, kMostShift = 0;
    int best = drawn.width() * drawn.height();
    for (int shift = -kMostShift; shift <= kMostShift; ++shift) {
        int differing = 0;
        for (int y = kFrame + kMostShift; y < drawn.height() - kFrame - kMostShift; ++y)
            for (int x = kFrame; x < drawn.width() - kFrame; ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y + shift);
        best = std::min(best, differing);
    }
    return best;
}

// Both images side by side in the temporary folder, for a look at what differs.
std::string SaveForInspection(const QString& name, const QImage& drawn, const QImage& expected) {
    const QString stem = QDir::temp().filePath(QStringLiteral("tarnix-") + name);
    drawn.save(stem + QStringLiteral("-field.png"));
    expected.save(stem + QStringLiteral("-shaped.png"));
    return stem.toStdString() + "-{field,shaped}.png";
}

struct ScriptCase {
    unsigned codePage;
    const char* script;
    QFontDatabase::WritingSystem writingSystem;
    std::string text;  // in the code page
};

TEST_F(Form1Test, FieldsDrawEveryScriptAsShapedText) {
    const ScriptCase cases[] = {
        // "Привет mix 0-9": scripts that need no shaping look the same without it. (Nor is there
        // kerning without it, as in an edit control on Windows; no pair here kerns.)
        {1251, "latin-and-cyrillic", QFontDatabase::Cyrillic, Bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}) + " mix 0-9"},
        // "مرحبا بالعالم": letters join their neighbours.
        {1256, "arabic", QFontDatabase::Arabic, Bytes({0xE3, 0xD1, 0xCD, 0xC8, 0xC7, 0x20, 0xC8, 0xC7, 0xE1, 0xDA, 0xC7, 0xE1, 0xE3})},
        // "שָׁלוֹם עוֹלָם": points under and over their letters.
        {1255, "hebrew-with-points", QFontDatabase::Hebrew,
         Bytes({0xF9, 0xC8, 0xD1, 0xEC, 0xE5, 0xC9, 0xED, 0x20, 0xF2, 0xE5, 0xC9, 0xEC, 0xC8, 0xED})},
        // "ที่น้ำสวัสดี": a tone mark over a vowel mark, and sara am.
        {874, "thai", QFontDatabase::Thai,
         Bytes({0xB7, 0xD5, 0xE8, 0xB9, 0xE9, 0xD3, 0xCA, 0xC7, 0xD1, 0xCA, 0xB4, 0xD5})},
        // "Tiếng Việt" with its tone marks as combining characters, as the page has them.
        {1258, "vietnamese-combining-marks", QFontDatabase::Vietnamese,
         "Ti" + Bytes({0xEA, 0xEC}) + "ng Vi" + Bytes({0xEA, 0xF2}) + "t"},
        // A script without shaping again, after one with it.
        {1251, "cyrillic-again", QFontDatabase::Cyrillic, Bytes({0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2})},
    };
    for (const auto& c : cases) {
        // Without a face for the script both sides would show the same empty boxes.
        ASSERT_FALSE(QFontDatabase::families(c.writingSystem).isEmpty()) << "no font for " << c.script << ": see scripts/deps.sh";
        SetAnsiCodePage(c.codePage);
        form->Edit1->SetText(c.text);                  // the forward command fills Edit2
        form->Edit4->SetText(CodePageToUtf8(c.text));  // the reverse command fills Edit3
        ASSERT_EQ(form->Edit3->Text(), c.text) << c.script;
        form->Button1->setFocus(Qt::OtherFocusReason);  // no cursor in any field
        // The text in Edit1 and Edit3, its UTF-8 bytes as characters of the same page in Edit2
        // and Edit4. (Edit5 holds hex digits only, of which some pairs kern in a shaped line.)
        for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
            field->setCursorPosition(0);  // a text wider than the field shows its start, whatever came before
            const QImage drawn = field->grab().toImage();
            const QImage expected = ShapedReference(field);
            const int differing = DifferingPixelsUpToTheBaseline(drawn, expected);
            if (differing == 0) continue;
            const QString name = QString::fromLatin1(c.script) + u'-' + field->objectName();
            ADD_FAILURE() << c.script << " in " << field->objectName().toStdString() << ": " << differing
                          << " pixels differ from the shaped line, see " << SaveForInspection(name, drawn, expected);
        }
    }
}

}  // namespace
