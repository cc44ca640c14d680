#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QToolTip>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <algorithm>
#include <string_view>
#include <vector>

#include "AnsiCodePage.h"

#include "window/Form1Fixture.h"

namespace {

TEST_F(Form1Test, TypingRunsTheForwardCommandOncePerChange) {
    QTest::keyClicks(form->Edit1, "ab");
    EXPECT_EQ(forward, 2);
    TypeText(form->Edit1, QString::fromUtf8("п"));  // keyClicks cannot send letters outside ASCII
    EXPECT_EQ(forward, 3);
    EXPECT_EQ(form->Edit5->Text(), "6162D0BF");
    EXPECT_EQ(ClipboardBytes(), "ab\xD0\xBF");
    // One Backspace removes the whole letter, so both of its UTF-8 bytes, D0 and BF, leave the
    // dump.
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(forward, 4);
    EXPECT_EQ(form->Edit5->Text(), "6162");
    // The forward command writes to fields other than Edit4, so it does not set off the reverse
    // one.
    EXPECT_EQ(reverse, 0);
}

TEST_F(Form1Test, PasteAndCutRunTheForwardCommandOnceEach) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Привет"));
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(forward, 1);
    // A paste of six letters is a single change. Edit1 gives one byte per letter under 1251, and
    // the dump has two UTF-8 bytes per letter, 24 digits in all.
    EXPECT_EQ(form->Edit1->Text(), "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(form->Edit5->Text(), "D09FD180D0B8D0B2D0B5D182");

    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(form->Edit2->Text(), "");
    // The cut put Edit1's own text on the clipboard, and the empty result did not replace it.
    EXPECT_EQ(ClipboardText(), QString::fromUtf8("Привет"));
}

TEST_F(Form1Test, EachKeystrokeReplacesTheClipboard) {
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QTest::keyClicks(form->Edit1, "xyz");
    // One signal per key means that the UTF-8 bytes and the Unicode text reach the clipboard in
    // one write, not in two.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(ClipboardBytes(), "xyz");
}

TEST_F(Form1Test, ButtonsRecomputeWithTheSameResult) {
    form->Edit1->SetText("abc");
    QSignalSpy changes(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The write to Edit1 was the first run and the click is the second. The spy was made in
    // between, so it sees the click's clipboard write alone.
    EXPECT_EQ(forward, 2);
    EXPECT_EQ(changes.count(), 1) << "the clipboard is written again";
    EXPECT_EQ(form->Edit5->Text(), "616263");

    form->Edit4->SetText("\xD0\xBF");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->Text(), "\xEF");
    // Again one run for the write to Edit4 and one for the click.
    EXPECT_EQ(reverse, 2);
}

TEST_F(Form1Test, EnteringEdit4RunsTheReverseCommandOnce) {
    form->Edit4->blockSignals(true);  // put text in without its OnChange
    // Under 1251 these two characters are the bytes D0 BF, the UTF-8 form of one letter. Edit3 is
    // still empty after this, so the EF expected below can come only from entering the field.
    form->Edit4->setText(QString::fromUtf8("Рї"));
    form->Edit4->blockSignals(false);
    ASSERT_EQ(form->Edit3->Text(), "");

    // Button2 comes right before Edit4 in the tab order, so one Tab enters the field.
    form->Button2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(form->Button2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Edit4);
    EXPECT_EQ(reverse, 1);
    EXPECT_EQ(form->Edit3->Text(), "\xEF");

    // The focus has to leave Edit4 first, since a click into a field that already has it is no
    // entry.
    form->Edit1->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(form->Edit4, Qt::LeftButton);
    EXPECT_EQ(reverse, 2) << "a click into the field";

    // The window coming back to the front is not an entry from another control.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form.get());
    // Gives late focus events time to arrive; checked at once, the counter could look unchanged
    // too early.
    QTest::qWait(10);
    EXPECT_EQ(reverse, 2);
    EXPECT_EQ(forward, 0);
}

TEST_F(Form1Test, StartsWithFocusInEdit1AndNothingConverted) {
    // A second form is needed because the fixture puts the focus into Edit1 itself, which would
    // hide where a form starts.
    auto fresh = std::make_unique<TForm1>(nullptr);
    // Set before the form is shown, so a command run by showing or activating it would replace the
    // text.
    QGuiApplication::clipboard()->setText("sentinel");
    fresh->show();
    QApplication::setActiveWindow(fresh.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fresh.get()));
    EXPECT_EQ(QApplication::focusWidget(), fresh->Edit1);
    EXPECT_EQ(ClipboardText(), "sentinel");
    for (TEdit* edit : {fresh->Edit1, fresh->Edit2, fresh->Edit3, fresh->Edit4, fresh->Edit5}) EXPECT_EQ(edit->Text(), "");
}

TEST_F(Form1Test, ReadOnlyFieldsSelectAndCopyButRefuseTyping) {
    form->Edit1->SetText("abc");
    form->Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form->Edit2, "zz");
    EXPECT_EQ(form->Edit2->Text(), "abc");
    // The forward command has already put "abc" on the clipboard. Clearing it makes sure that the
    // text found below was put there by Ctrl+C.
    QGuiApplication::clipboard()->clear();
    form->Edit2->selectAll();
    QTest::keyClick(form->Edit2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "abc");
}

// Text in Edit1 and Edit4 that their commands have not seen, and empty outputs, all put there
// without an OnChange: a command that runs afterwards shows in its output.
void PutUnseenText(TForm1& form) {
    for (TEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5}) {
        const QSignalBlocker quiet(edit);
        edit->clear();
    }
    // These blockers last until the function returns, so both writes stay silent and the signals
    // work again for the caller.
    const QSignalBlocker quiet1(form.Edit1);
    const QSignalBlocker quiet4(form.Edit4);
    form.Edit1->setText(QStringLiteral("abc"));
    form.Edit4->setText(QString::fromUtf8("Рї"));  // the UTF-8 bytes of п under 1251
}

// Tells from the outputs which command ran: "abc" in Edit2 means the forward one, EF in Edit3 the
// reverse one. The answer holds only if PutUnseenText ran before the action. The names returned
// are those of the handlers, so they can be compared with the binding table.
const char* CommandsThatRan(const TForm1& form) {
    const bool forward = form.Edit2->Text() == "abc";
    const bool reverse = form.Edit3->Text() == "\xEF";
    return forward && reverse ? "both" : forward ? "Button1Click" : reverse ? "Button2Click" : "nothing";
}

TEST(Form1Wiring, OnlyTheFiveEventsHaveHandlers) {
    // This test does not use the fixture, so it has to choose the page itself; the planted Edit4
    // text means D0 BF only under 1251.
    SetAnsiCodePage(1251);
    TForm1 form(nullptr);
    struct Binding {
        const char* control;
        const char* event;
        const char* handler;
    };
    const Binding bound[] = {
        {"Edit1", "OnChange", "Button1Click"}, {"Button1", "OnClick", "Button1Click"},
        {"Button2", "OnClick", "Button2Click"}, {"Edit4", "OnChange", "Button2Click"},
        {"Edit4", "OnEnter", "Button2Click"},
    };
    int controls = 0;
    int events = 0;
    for (QObject* child : form.children()) {
        auto* control = dynamic_cast<TControl*>(child);
        if (!control) continue;
        ++controls;
        const std::string name = child->objectName().toStdString();
        for (const char* eventName : {"OnChange", "OnEnter", "OnExit", "OnClick", "OnDblClick"}) {
            TNotifyEvent* event = control->FindEvent(eventName);
            // Null means that this kind of control has no such event. An event that exists but has
            // no handler is a different case and is checked below.
            if (!event) continue;
            ++events;
            const std::string where = name + "." + eventName;
            const auto binding = std::find_if(std::begin(bound), std::end(bound), [&](const Binding& b) {
                // The string_view compares the characters; == on two const char pointers would
                // compare addresses.
                return name == b.control && std::string_view(eventName) == b.event;
            });
            if (binding == std::end(bound)) {
                EXPECT_FALSE(*event) << where << " has a handler";
                continue;
            }
            ASSERT_TRUE(*event) << where << " has no handler";
            // Planted anew before each call, or the output of the previous handler would be taken
            // for this one's.
            PutUnseenText(form);
            (*event)(control);
            EXPECT_STREQ(CommandsThatRan(form), binding->handler) << where;
        }
    }
    // Three labels, five edits and two buttons. Without the two totals the loop would also pass if
    // it found nothing to check.
    EXPECT_EQ(controls, 10);
    EXPECT_EQ(events, 12) << "OnChange and OnEnter of five edits, OnClick of two buttons: none went unchecked";
}

TEST_F(Form1Test, EnteringAControlRunsNothingButInEdit4) {
    // Once round the tab order, from Edit1 back to it, and then a click into Edit1.
    const std::vector<QWidget*> entered = {form->Edit2, form->Button1, form->Edit3, form->Button2,
                                           form->Edit4, form->Edit5, form->Edit1};
    form->Edit1->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText("sentinel");
    for (QWidget* control : entered) {
        // Renewed at each step, because entering Edit4 fills Edit3 and the next control would seem
        // to have run the command.
        PutUnseenText(*form);
        const int reverseBefore = reverse;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        const std::string name = control->objectName().toStdString();
        EXPECT_STREQ(CommandsThatRan(*form), control == form->Edit4 ? "Button2Click" : "nothing") << name;
        // The comparison adds 1 for Edit4 and 0 for the others.
        EXPECT_EQ(reverse, reverseBefore + (control == form->Edit4)) << name;
    }
    form->Edit4->setFocus(Qt::TabFocusReason);
    // This must follow the setFocus above, which enters Edit4 and so runs the reverse command.
    PutUnseenText(*form);
    QTest::mouseClick(form->Edit1, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_STREQ(CommandsThatRan(*form), "nothing") << "a click into Edit1";
    EXPECT_EQ(forward, 0);
    EXPECT_EQ(ClipboardText(), "sentinel");
}

TEST_F(Form1Test, WritingTheTextAFieldHoldsChangesNothing) {
    QTest::keyClicks(form->Edit1, "abcd");
    ASSERT_EQ(forward, 4);
    // Positions 1 and 2 are selected, which leaves the cursor at 3. A rewrite of the text would
    // lose the selection and move the cursor.
    form->Edit1->setSelection(1, 2);  // "bc", the cursor after it
    form->Edit1->SetText("abcd");
    EXPECT_EQ(forward, 4) << "no OnChange";
    EXPECT_EQ(form->Edit1->selectionStart(), 1);
    EXPECT_EQ(form->Edit1->selectedText().toStdString(), "bc");
    EXPECT_EQ(form->Edit1->cursorPosition(), 3);

    form->Edit1->deselect();
    // The second round puts the cursor in mid-text with no selection, so a cursor moved to the
    // end, at 4, would show.
    form->Edit1->setCursorPosition(2);
    form->Edit1->SetText("abcd");
    EXPECT_EQ(form->Edit1->cursorPosition(), 2);
    EXPECT_FALSE(form->Edit1->hasSelectedText());
    EXPECT_EQ(forward, 4);
}

TEST_F(Form1Test, LongPastesAreNotCut) {
    // A QLineEdit holds 32767 characters unless told otherwise, and this paste is well above that.
    // The letter takes two bytes in UTF-8, so 100000 letters give 200000 bytes and 400000 hex
    // digits.
    const QString huge(100000, QChar(u'ж'));
    QGuiApplication::clipboard()->setText(huge);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->text().size(), 100000);
    EXPECT_EQ(form->Edit2->Text().size(), 200000u);
    EXPECT_EQ(form->Edit5->Text().size(), 400000u);
}

}  // namespace

namespace {

// A field that the focus leaves for another control of the window drops its selection, as a
// QLineEdit does; one that the window loses (to another window, or a menu) keeps it.
TEST_F(Form1Test, LeavingForAnotherControlDropsTheSelection) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool keeps;
    };
    const Case cases[] = {
        {"Tab", [this] { QTest::keyClick(form->Edit1, Qt::Key_Tab); }, false},
        {"a click on another field",
         [this] { QTest::mouseClick(form->Edit4, Qt::LeftButton, {}, form->Edit4->rect().center()); }, false},
        {"the focus set to another field", [this] { form->Edit4->setFocus(Qt::MouseFocusReason); }, false},
    };
    for (const auto& c : cases) {
        form->Edit1->setFocus(Qt::OtherFocusReason);
        form->Edit1->SetText("abc def");
        form->Edit1->selectAll();
        ASSERT_TRUE(form->Edit1->hasSelectedText()) << c.name;
        c.leave();
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), form->Edit1) << c.name;
        EXPECT_EQ(form->Edit1->hasSelectedText(), c.keeps) << c.name;
    }
}

}  // namespace

namespace {

// Bytes that are not UTF-8 (a terminal dropped U+0098, the C1 control inside every Cyrillic И)
// leave Edit3 empty, as before; now Edit4 marks the byte where they stop being UTF-8, with a
// wavy underline, a tooltip and an invalid stretch for screen readers, and Edit3's placeholder
// says why it is empty.
// The pixels of a wavy underline.
int RedPixels(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() - std::max(c.green(), c.blue()) > 60;
        }
    return red;
}

// The tooltip the field shows just left of where the cursor stands at `position`.
std::string ToolTipBefore(TEdit* field, int position) {
    field->setCursorPosition(position);
    const QPoint point = field->CursorRect().center() - QPoint(2, 0);
    QHelpEvent help(QEvent::ToolTip, point, field->mapToGlobal(point));
    QApplication::sendEvent(field, &help);
    const std::string text = QToolTip::text().toStdString();
    QToolTip::hideText();
    return text;
}

TEST_F(Form1Test, BytesThatAreNotUtf8AreMarkedWhereTheyStop) {
    const auto redPixels = RedPixels;
    const char* note = "byte 3 (D0) is not followed by a continuation byte";
    form->Edit4->SetText("\xD0\xBF\xD0" "a");
    EXPECT_EQ(form->Edit3->Text(), "") << "the text stays empty";
    EXPECT_EQ(form->Edit3->placeholderText().toStdString(), std::string("Not UTF-8: ") + note);
    const auto mark = form->Edit4->MarkAt(2);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->from, 2u);
    EXPECT_EQ(mark->to, 3u);
    EXPECT_EQ(mark->note.toStdString(), note);
    EXPECT_FALSE(form->Edit4->MarkAt(1));
    EXPECT_GT(redPixels(form->Edit4), 0) << "a wavy underline";
    int start = -1, end = -1;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form->Edit4)->textInterface();
    EXPECT_EQ(text->attributes(2, &start, &end), "invalid:true;");
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(ToolTipBefore(form->Edit4, 3), note);

    // Two continuation bytes short, at the end.
    form->Edit4->SetText("abc\xE2");
    EXPECT_EQ(form->Edit3->placeholderText().toStdString(), "Not UTF-8: byte 4 (E2) is not followed by two continuation bytes");

    // Mended, nothing is marked and the placeholder goes.
    form->Edit4->SetText("\xD0\xBF");
    EXPECT_EQ(form->Edit3->Text(), "\xEF");
    EXPECT_EQ(form->Edit3->placeholderText(), QString());
    EXPECT_FALSE(form->Edit4->MarkAt(0));
    EXPECT_EQ(redPixels(form->Edit4), 0);
    // Edit1's bytes are the page's text, never UTF-8 to decode: nothing there is marked.
    form->Edit1->SetText("\xD0");
    EXPECT_FALSE(form->Edit1->MarkAt(0));
}

// Under windows-1251, what the page lacks comes in as ?, and the field says so where it stands:
// a wavy underline, a tooltip of what it was, an invalid stretch for screen readers. A ? typed
// is a ?, and the marks go with their bytes through edits and undo.
TEST_F(Form1Test, CharactersThePageLacksAreMarked) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("café 😀 Ω"));
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->Edit1->Text(), "caf? ?? ?");
    EXPECT_EQ(form->Edit5->Text(), "6361663F203F3F203F") << "the bytes are the page's, as before";
    const struct {
        std::size_t byte;
        const char* note;
    } marked[] = {
        {3, "Was “é” (U+00E9), which windows-1251 lacks"},
        {5, "Was “😀” (U+1F600), which windows-1251 lacks"},
        {6, "Was “😀” (U+1F600), which windows-1251 lacks"},
        {8, "Was “Ω” (U+03A9), which windows-1251 lacks"},
    };
    for (const auto& m : marked) {
        const auto mark = form->Edit1->MarkAt(m.byte);
        ASSERT_TRUE(mark) << m.byte;
        EXPECT_EQ(mark->note.toStdString(), m.note);
    }
    for (std::size_t unmarked : {0, 2, 4, 7}) EXPECT_FALSE(form->Edit1->MarkAt(unmarked)) << unmarked;
    EXPECT_EQ(ToolTipBefore(form->Edit1, 4), marked[0].note);
    EXPECT_GT(RedPixels(form->Edit1), 0);
    int start = -1, end = -1;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form->Edit1)->textInterface();
    EXPECT_EQ(text->attributes(6, &start, &end), "invalid:true;");
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 7);
    EXPECT_EQ(text->attributes(4, &start, &end), "");

    QTest::keyClick(form->Edit1, Qt::Key_End);
    TypeText(form->Edit1, QStringLiteral("?"));
    EXPECT_FALSE(form->Edit1->MarkAt(9)) << "a typed ? is not marked";
    QTest::keyClick(form->Edit1, Qt::Key_Home);
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    EXPECT_TRUE(form->Edit1->MarkAt(2)) << "the marks move with the text";
    EXPECT_FALSE(form->Edit1->MarkAt(3));
    QTest::keyClick(form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->Edit1->MarkAt(3)) << "and come back with the undo";
    form->Edit1->SetText("caf?");
    EXPECT_FALSE(form->Edit1->MarkAt(3)) << "bytes set as they are carry no marks";
    EXPECT_EQ(RedPixels(form->Edit1), 0);
}

}  // namespace
