// The field widget on its own: editing by keys, mouse, menu and input method; what it holds
// under a page; how it draws next to a QLineEdit; and that it lays out only what it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QTextCharFormat>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AnsiCodePage.h"
#include "CustomEdit.h"
#include "TextStretch.h"

namespace {

std::string Bytes(const QByteArray& data) { return std::string(data.constData(), static_cast<std::size_t>(data.size())); }

// A shown, focused field in an active window, under a page.
struct Field {
    explicit Field(unsigned codePage = 1251) {
        SetAnsiCodePage(codePage);
        window.resize(300, 60);
        edit = new TCustomEdit(&window);
        edit->setGeometry(10, 10, 217, 21);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus(Qt::OtherFocusReason);
    }
    QWidget window;
    TCustomEdit* edit;
};

QImage Grab(QWidget* widget) { return widget->grab().toImage(); }

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

}  // namespace

// Each row: keys typed into an empty field, then the text, cursor and selection it must hold,
// as a QLineEdit holds them after the same keys, under Windows' keyboard scheme (Qt's offscreen
// platform) and, where it differs, under X11's (X11, KDE and GNOME).
struct KeyCase {
    const char* name;
    std::function<void(QWidget*)> keys;
    const char* text;
    int cursor;
    int selectionStart;
    struct Outcome {
        const char* text;
        int cursor;
        int selectionStart;
    };
    std::optional<Outcome> x11 = std::nullopt;
};

bool X11KeyboardScheme() { return !QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).isEmpty(); }

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

class CustomEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CustomEditKeys, EditAsALineEditDoes) {
    const KeyCase& row = GetParam();
    const KeyCase::Outcome expected =
        X11KeyboardScheme() && row.x11 ? *row.x11 : KeyCase::Outcome{row.text, row.cursor, row.selectionStart};
    Field field;
    QLineEdit reference(&field.window);
    reference.setGeometry(10, 35, 217, 21);
    reference.show();
    row.keys(field.edit);
    EXPECT_EQ(field.edit->text().toStdString(), expected.text);
    EXPECT_EQ(field.edit->cursorPosition(), expected.cursor);
    EXPECT_EQ(field.edit->selectionStart(), expected.selectionStart);
    reference.setFocus();
    row.keys(&reference);
    EXPECT_EQ(reference.text().toStdString(), expected.text) << "the reference";
    EXPECT_EQ(reference.cursorPosition(), expected.cursor) << "the reference";
    EXPECT_EQ(reference.selectionStart(), expected.selectionStart) << "the reference";
}

namespace {

void Type(QWidget* w, const char* text) { QTest::keyClicks(w, QString::fromUtf8(text)); }
// Keys that are not on a Latin keyboard, each as a key event carrying its text (a pair of
// surrogates in one event, as a keyboard sends it).
void TypeUnicode(QWidget* w, const char* text) {
    const QString all = QString::fromUtf8(text);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const qsizetype length = all.at(i).isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, all.mid(i, length));
        QApplication::sendEvent(w, &press);
        i += length - 1;
    }
}
void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(w, key, modifiers); }
void Keys(QWidget* w, QKeySequence::StandardKey key) {
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(w, combination.key(), combination.keyboardModifiers());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Table, CustomEditKeys,
    ::testing::Values(
        KeyCase{"Typing", [](QWidget* w) { Type(w, "abc def"); }, "abc def", 7, -1},
        KeyCase{"Backspace", [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Backspace); }, "ab", 2, -1},
        KeyCase{"LeftThenBackspace",
                [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Left); Key(w, Qt::Key_Backspace); }, "ac", 1, -1},
        KeyCase{"HomeThenDelete", [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Home); Key(w, Qt::Key_Delete); },
                "bc", 0, -1},
        KeyCase{"WordLeft", [](QWidget* w) { Type(w, "one two three"); Key(w, Qt::Key_Left, Qt::ControlModifier); },
                "one two three", 8, -1},
        KeyCase{"WordRightFromHome",
                [](QWidget* w) { Type(w, "one two three"); Key(w, Qt::Key_Home); Key(w, Qt::Key_Right, Qt::ControlModifier); },
                "one two three", 4, -1},
        KeyCase{"ShiftHomeSelects", [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Home, Qt::ShiftModifier); }, "abc", 0, 0},
        KeyCase{"ShiftLeftSelects", [](QWidget* w) { Type(w, "abcd"); Key(w, Qt::Key_Left, Qt::ShiftModifier); Key(w, Qt::Key_Left, Qt::ShiftModifier); },
                "abcd", 2, 2},
        KeyCase{"TypingReplacesTheSelection",
                [](QWidget* w) { Type(w, "abcd"); Keys(w, QKeySequence::SelectAll); Type(w, "x"); }, "x", 1, -1},
        KeyCase{"LeftStepsFromTheCursorAndDropsTheSelection",
                [](QWidget* w) { Type(w, "abcd"); Keys(w, QKeySequence::SelectAll); Key(w, Qt::Key_Left); }, "abcd", 3, -1,
                KeyCase::Outcome{"abcd", 0, -1}},
        // Once stepped from the cursor on X11 too, where a line edit goes to the selection's start.
        KeyCase{"LeftWithASelectionThenTyping",
                [](QWidget* w) { Type(w, "foo bar"); Keys(w, QKeySequence::SelectAll); Key(w, Qt::Key_Left); Type(w, "#"); },
                "foo ba#r", 7, -1, KeyCase::Outcome{"#foo bar", 1, -1}},
        KeyCase{"RightWithASelection",
                [](QWidget* w) { Type(w, "abcd"); Key(w, Qt::Key_Home); Key(w, Qt::Key_Right, Qt::ShiftModifier); Key(w, Qt::Key_Right); },
                "abcd", 2, -1, KeyCase::Outcome{"abcd", 1, -1}},
        // Ctrl+K and Ctrl+U are X11's; Windows' scheme has no such keys.
        KeyCase{"CtrlKDeletesToTheEnd",
                [](QWidget* w) { Type(w, "abcdef"); Key(w, Qt::Key_Left); Key(w, Qt::Key_Left); Key(w, Qt::Key_Left); Key(w, Qt::Key_K, Qt::ControlModifier); },
                "abcdef", 3, -1, KeyCase::Outcome{"abc", 3, -1}},
        KeyCase{"CtrlUDeletesTheLine",
                [](QWidget* w) { Type(w, "abcdef"); Key(w, Qt::Key_Left); Key(w, Qt::Key_U, Qt::ControlModifier); },
                "abcdef", 5, -1, KeyCase::Outcome{"", 0, -1}},
        // Once took the next character, and one more with each press.
        KeyCase{"CtrlBackspaceAtTheStartDoesNothing",
                [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Home); Key(w, Qt::Key_Backspace, Qt::ControlModifier); Key(w, Qt::Key_Backspace, Qt::ControlModifier); },
                "abc", 0, -1},
        KeyCase{"ARunOfBackspaceIsOneUndoStep",
                [](QWidget* w) { Type(w, "abcdef"); Key(w, Qt::Key_Backspace); Key(w, Qt::Key_Backspace); Keys(w, QKeySequence::Undo); },
                "abcdef", 6, -1},
        KeyCase{"UndoTakesBackWhatWasTyped",
                [](QWidget* w) { Type(w, "abc"); Key(w, Qt::Key_Home); Type(w, "x"); Keys(w, QKeySequence::Undo); },
                "abc", 0, -1},
        KeyCase{"RedoMakesItAgain",
                [](QWidget* w) { Type(w, "abc"); Keys(w, QKeySequence::Undo); Keys(w, QKeySequence::Redo); }, "abc", 3, -1},
        KeyCase{"CtrlBackspaceDeletesAWord",
                [](QWidget* w) { Type(w, "one two"); Key(w, Qt::Key_Backspace, Qt::ControlModifier); }, "one ", 4, -1}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

// The field holds code-page text and shows what it holds: a character the page lacks becomes
// the page's default character as soon as it is typed or pasted.
TEST(CustomEdit, HoldsAndShowsOnlyWhatThePageHas) {
    Field field(1251);
    TypeUnicode(field.edit, "Łódź 中文 😀 п");
    EXPECT_EQ(field.edit->Bytes(), "??d? ?? ?? \xEF");
    EXPECT_EQ(field.edit->text(), QString::fromUtf8("??d? ?? ?? п"));
    QApplication::clipboard()->setText(QString::fromUtf8("ẞ"));
    QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.edit->Bytes(), "??d? ?? ?? \xEF?");
}

// Copy and cut carry both formats; paste takes the Unicode text, or the page's own bytes where
// a program offers only those.
TEST(CustomEdit, ClipboardCarriesAndTakesBothFormats) {
    Field field(1251);
    field.edit->SetBytes("\xEF\xF0\xE8");  // при
    field.edit->selectAll();
    field.edit->copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QString::fromUtf8("при"));
    EXPECT_EQ(Bytes(data->data("text/plain;charset=windows-1251")), "\xEF\xF0\xE8");

    auto* raw = new QMimeData;
    raw->setData("text/plain;charset=windows-1251", QByteArray("\xC0\x00\xFF", 3));
    QApplication::clipboard()->setMimeData(raw);
    field.edit->end(false);
    field.edit->paste();
    EXPECT_EQ(field.edit->Bytes(), std::string("\xEF\xF0\xE8\xC0\x00\xFF", 6));

    field.edit->setSelection(0, 3);
    field.edit->cut();
    EXPECT_EQ(field.edit->Bytes(), std::string("\xC0\x00\xFF", 3));
    EXPECT_EQ(Bytes(QApplication::clipboard()->mimeData()->data("text/plain;charset=windows-1251")), "\xEF\xF0\xE8");
}

// A read-only field takes the focus, selects and copies, and changes by nothing the user does.
TEST(CustomEdit, ReadOnlySelectsAndCopiesButNeverChanges) {
    Field field;
    field.edit->SetBytes("abc");
    field.edit->setReadOnly(true);
    int changes = 0;
    QObject::connect(field.edit, &TCustomEdit::textChanged, [&] { ++changes; });
    Type(field.edit, "x");
    Key(field.edit, Qt::Key_Backspace);
    Keys(field.edit, QKeySequence::SelectAll);
    Keys(field.edit, QKeySequence::Cut);
    Keys(field.edit, QKeySequence::Paste);
    Keys(field.edit, QKeySequence::Undo);
    QInputMethodEvent commit;
    commit.setCommitString("y");
    QApplication::sendEvent(field.edit, &commit);
    EXPECT_EQ(field.edit->Bytes(), "abc");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(field.edit->selectedText(), "abc");
    Keys(field.edit, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
}

// Delete takes a letter with its marks; Backspace takes one mark back; arrows step over a
// letter and its marks at once. windows-1258 writes Vietnamese tone marks as combining bytes.
TEST(CustomEdit, CombiningMarksGoWithTheirLetter) {
    Field field(1258);
    field.edit->SetBytes("a\xEC" "b");  // a, combining acute (U+0301), b
    field.edit->home(false);
    Key(field.edit, Qt::Key_Right);
    EXPECT_EQ(field.edit->cursorPosition(), 2);
    Key(field.edit, Qt::Key_Backspace);
    EXPECT_EQ(field.edit->Bytes(), "ab");
    field.edit->SetBytes("a\xEC" "b");
    field.edit->home(false);
    Key(field.edit, Qt::Key_Delete);
    EXPECT_EQ(field.edit->Bytes(), "b");
}

// Mouse: a click places the cursor, a drag selects, a double click takes a word and a third
// click the whole line.
TEST(CustomEdit, MouseSelectsAsALineEditDoes) {
    Field field;
    field.edit->SetBytes("alpha beta gamma");
    const QPoint beta = field.edit->CursorRect().center();  // the end, for a start
    (void)beta;
    field.edit->setCursorPosition(7);
    const QPoint inBeta = field.edit->CursorRect().center();
    QTest::mouseClick(field.edit, Qt::LeftButton, {}, inBeta);
    EXPECT_EQ(field.edit->cursorPosition(), 7);
    EXPECT_FALSE(field.edit->hasSelectedText());

    QTest::mouseDClick(field.edit, Qt::LeftButton, {}, inBeta);
    EXPECT_EQ(field.edit->selectedText(), "beta");
    QTest::mouseClick(field.edit, Qt::LeftButton, {}, inBeta);
    EXPECT_EQ(field.edit->selectedText(), "alpha beta gamma");

    field.edit->setCursorPosition(0);
    const QPoint start = field.edit->CursorRect().center();
    field.edit->setCursorPosition(5);
    const QPoint afterAlpha = field.edit->CursorRect().center();
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mousePress(field.edit, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, afterAlpha, field.edit->mapToGlobal(afterAlpha), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field.edit, &move);
    QTest::mouseRelease(field.edit, Qt::LeftButton, {}, afterAlpha);
    EXPECT_EQ(field.edit->selectedText(), "alpha");
}

// The context menu offers what applies, greyed where it does not.
TEST(CustomEdit, ContextMenuOffersWhatApplies) {
    Field field;
    const auto enabled = [&] {
        std::unique_ptr<QMenu> menu(field.edit->createStandardContextMenu());
        std::string seen;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                seen += action->text().remove('&').toStdString() + (action->isEnabled() ? "+ " : "- ");
        return seen;
    };
    QApplication::clipboard()->setText("x");
    EXPECT_EQ(enabled(), "Undo- Redo- Cut- Copy- Paste+ Delete- Select All- ");
    Type(field.edit, "ab");
    field.edit->setSelection(0, 1);
    EXPECT_EQ(enabled(), "Undo+ Redo- Cut+ Copy+ Paste+ Delete+ Select All+ ");
    field.edit->setReadOnly(true);
    EXPECT_EQ(enabled(), "Copy+ Select All+ ");
}

// An input method's preedit string shows without entering the text; its commit does.
TEST(CustomEdit, InputMethodsComposeAndCommit) {
    Field field;
    Type(field.edit, "ab");
    field.edit->setReadOnly(true);  // no cursor to blink between the pictures
    const QImage before = Grab(field.edit);
    field.edit->setReadOnly(false);
    QInputMethodEvent compose(QString::fromUtf8("п"), {});
    QApplication::sendEvent(field.edit, &compose);
    EXPECT_EQ(field.edit->Bytes(), "ab");
    field.edit->setReadOnly(true);
    EXPECT_GT(DifferingPixels(Grab(field.edit), before), 0) << "the preedit string shows";
    field.edit->setReadOnly(false);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("пр"));
    QApplication::sendEvent(field.edit, &commit);
    EXPECT_EQ(field.edit->Bytes(), "ab\xEF\xF0");
    EXPECT_EQ(field.edit->inputMethodQuery(Qt::ImSurroundingText).toString(), QString::fromUtf8("abпр"));
    EXPECT_EQ(field.edit->inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
}

// Short texts are drawn exactly where and as a QLineEdit draws them, cursor and selection too.
TEST(CustomEdit, DrawsShortTextAsALineEdit) {
    struct Row {
        unsigned codePage;
        const char* text;  // UTF-8, all in the page
        int cursor;
        int selectionLength;
    };
    const Row rows[] = {
        {1251, "abc", 3, 0},
        {1251, "Привет, мир", 2, 3},
        {1251, "a long text that does not fit into the field at all, so it scrolls", 60, 0},
        {1251, "a long text that does not fit into the field at all, so it scrolls", 3, 0},
        {1255, "שלום עולם", 2, 0},
        {1252, "", 0, 0},
    };
    for (const Row& row : rows) {
        Field field(row.codePage);
        QLineEdit reference(&field.window);
        reference.setGeometry(field.edit->geometry().translated(0, 25));
        reference.show();
        const QString text = QString::fromUtf8(row.text);
        // Each is drawn while it has the focus: a field leaving it drops its selection.
        field.edit->setFocus();
        field.edit->setText(text);
        field.edit->setCursorPosition(row.cursor);
        if (row.selectionLength) field.edit->setSelection(row.cursor, row.selectionLength);
        const QImage drawn = Grab(field.edit);
        reference.setFocus();
        reference.setText(text);
        reference.setCursorPosition(row.cursor);
        if (row.selectionLength) reference.setSelection(row.cursor, row.selectionLength);
        const QImage expected = Grab(&reference);
        EXPECT_EQ(DifferingPixels(drawn, expected), 0) << row.text << " at " << row.cursor;
        if (DifferingPixels(drawn, expected)) {
            const QString stem = QDir::temp().filePath(QStringLiteral("tarnix-edit-%1-%2").arg(row.codePage).arg(row.cursor));
            drawn.save(stem + QStringLiteral("-field.png"));
            expected.save(stem + QStringLiteral("-lineedit.png"));
        }
    }
}

// A change costs a pass over the bytes; a paint lays out only the stretch in view, however
// long the text, at its start, its end, and wherever the cursor goes.
TEST(CustomEdit, PaintsLayOutOnlyWhatIsInView) {
    Field field;
    const std::string big(10'000'000, '\xEF');
    field.edit->SetBytes(big);
    const auto laidOutBy = [&](const std::function<void()>& action) {
        const std::size_t before = TTextStretch::LaidOutCharacters();
        action();
        field.edit->repaint();
        return TTextStretch::LaidOutCharacters() - before;
    };
    EXPECT_LT(laidOutBy([] {}), 5000u) << "at the end";
    EXPECT_LT(laidOutBy([&] { field.edit->home(false); }), 5000u) << "at the start";
    EXPECT_LT(laidOutBy([&] { field.edit->setCursorPosition(5'000'000); }), 5000u) << "in the middle";
    EXPECT_LT(laidOutBy([&] { Type(field.edit, "abc"); }), 20000u) << "typing";
    EXPECT_EQ(field.edit->Bytes().size(), 10'000'003u);
    EXPECT_EQ(field.edit->Bytes().substr(5'000'000, 3), "abc");
    EXPECT_LT(laidOutBy([&] { field.edit->selectAll(); }), 5000u) << "all selected";
    // The cursor is drawn inside the field wherever it is.
    for (int position : {0, 5'000'000, 10'000'003}) {
        field.edit->setCursorPosition(position);
        EXPECT_TRUE(field.edit->rect().contains(field.edit->CursorRect().center())) << position;
    }
}

// The cursor blinks at the desktop's rate while the field has the focus, and a read-only field
// shows none, as a line edit's. Polled rather than timed, so a busy machine only makes it slower.
TEST(CustomEdit, CursorBlinksWhileFocusedAndNotWhenReadOnly) {
    Field field;
    Type(field.edit, "a");
    const int halfPeriod = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    ASSERT_GT(halfPeriod, 0);
    const QImage shown = Grab(field.edit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return DifferingPixels(Grab(field.edit), shown) > 0; }, 10 * halfPeriod))
        << "the cursor blinked";
    EXPECT_TRUE(QTest::qWaitFor([&] { return DifferingPixels(Grab(field.edit), shown) == 0; }, 10 * halfPeriod))
        << "and came back";

    field.edit->setReadOnly(true);
    const QImage first = Grab(field.edit);
    QTest::qWait(halfPeriod + 100);
    EXPECT_EQ(DifferingPixels(Grab(field.edit), first), 0) << "no cursor in a read-only field";
}

// Right-to-left text and scripts with marks: the arrows, Home and End, and the place a click
// lands, step for step as in a QLineEdit holding the same text.
TEST(CustomEdit, RightToLeftAndMarkedTextMoveAsALineEdit) {
    const struct {
        unsigned codePage;
        const char* text;  // UTF-8, all in the page
    } rows[] = {
        {1255, "שלום עולם abc"},
        {1256, "مرحبا بالعالم 123"},
        {874, "ที่น้ำสวัสดี ไทย"},
        {1258, "Ti\xC3\xAA\xCC\x81ng Vi\xC3\xAA\xCC\xA3t"},  // ê with combining tone marks
    };
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Home, {}},  {Qt::Key_Right, {}}, {Qt::Key_Right, {}},           {Qt::Key_Right, {}},
        {Qt::Key_Left, {}},  {Qt::Key_End, {}},   {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, {}},
        {Qt::Key_Right, Qt::ControlModifier},      {Qt::Key_Home, {}},            {Qt::Key_Right, Qt::ControlModifier},
    };
    for (const auto& row : rows) {
        Field field(row.codePage);
        QLineEdit reference(&field.window);
        reference.setGeometry(field.edit->geometry().translated(0, 25));
        reference.show();
        const QString text = QString::fromUtf8(row.text);
        field.edit->setText(text);
        reference.setText(text);
        ASSERT_EQ(field.edit->text(), text) << row.text << ": not all in the page";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            QTest::keyClick(field.edit, keys[i].first, keys[i].second);
            QTest::keyClick(&reference, keys[i].first, keys[i].second);
            EXPECT_EQ(field.edit->cursorPosition(), reference.cursorPosition()) << row.text << ", key " << i;
        }
        // A line edit places its text when it paints.
        Grab(&reference);
        for (int x = 2; x < field.edit->width() - 2; x += 7) {
            const QPoint point(x, field.edit->height() / 2);
            EXPECT_EQ(field.edit->PositionAt(point), reference.cursorPositionAt(point)) << row.text << " at x " << x;
        }
    }
}

// A token, a base64 block or a URL of 600 characters is one word, as a line edit finds it: once
// it was handled in pieces of about 256, so Ctrl+Right stopped inside it, a double click took 258
// of it, and Ctrl+Backspace or Ctrl+Delete about 256.
TEST(CustomEdit, WordsOfAnyLengthAreWholeWords) {
    Field field;
    QLineEdit reference(&field.window);
    reference.setGeometry(10, 35, 217, 21);
    reference.show();
    std::string token;
    for (int i = 0; i < 600; ++i) token += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"[i * 7 % 62];
    const std::string text = "one " + token + " two";
    struct Case {
        const char* name;
        int cursor;
        Qt::Key key;
        const char* textAfter;  // nullptr: the text stays
        int cursorAfter;
    };
    const std::string shortened = "one  two";
    const Case cases[] = {
        {"Ctrl+Right from the token's start", 4, Qt::Key_Right, nullptr, 605},
        {"Ctrl+Left from the token's end", 604, Qt::Key_Left, nullptr, 4},
        {"Ctrl+Backspace at the token's end", 604, Qt::Key_Backspace, shortened.c_str(), 4},
        {"Ctrl+Delete at the token's start", 4, Qt::Key_Delete, "one two", 4},
    };
    for (const auto& c : cases) {
        for (QWidget* widget : {static_cast<QWidget*>(field.edit), static_cast<QWidget*>(&reference)}) {
            const bool ours = widget == field.edit;
            field.edit->SetBytes(text);
            reference.setText(QString::fromStdString(text));
            field.edit->setCursorPosition(c.cursor);
            reference.setCursorPosition(c.cursor);
            widget->setFocus();
            QTest::keyClick(widget, c.key, Qt::ControlModifier);
            const std::string now = ours ? field.edit->Bytes() : reference.text().toStdString();
            const int cursor = ours ? field.edit->cursorPosition() : reference.cursorPosition();
            EXPECT_EQ(now, c.textAfter ? std::string(c.textAfter) : text) << c.name << (ours ? "" : ", the reference");
            EXPECT_EQ(cursor, c.cursorAfter) << c.name << (ours ? "" : ", the reference");
        }
    }
    // A double click in the middle of the token selects all of it.
    field.edit->SetBytes(text);
    field.edit->setFocus();
    field.edit->setCursorPosition(300);
    QTest::mouseDClick(field.edit, Qt::LeftButton, {}, field.edit->CursorRect().center());
    EXPECT_EQ(field.edit->SelectedBytes(), token);
}

// In a text too long to lay out whole, what is typed or pasted at the view's left edge comes
// into view: once the field went on showing the text that had been there, while it held the
// new text before it.
TEST(CustomEdit, WhatGoesInAtTheViewsLeftEdgeIsShown) {
    std::string words;
    for (int i = 0; i < 1200; ++i) words += QStringLiteral("w%1 ").arg(i, 4, 10, QLatin1Char('0')).toStdString();
    struct Case {
        const char* name;
        std::function<void(QWidget*)> there;  // the keys that bring the cursor to the left edge
        bool paste;
    };
    // Each key as a user presses it: the field paints, and scrolls its line, before the next.
    const auto key = [](QWidget* w, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Key(w, k, modifiers);
        w->repaint();
    };
    const Case cases[] = {
        {"Home, typed", [&](QWidget* w) { key(w, Qt::Key_Home); }, false},
        {"Home, pasted", [&](QWidget* w) { key(w, Qt::Key_Home); }, true},
        {"End and 20 Ctrl+Left, typed",
         [&](QWidget* w) {
             key(w, Qt::Key_End);
             for (int i = 0; i < 20; ++i) key(w, Qt::Key_Left, Qt::ControlModifier);
         },
         false},
    };
    for (const auto& c : cases) {
        Field field;
        field.edit->SetBytes(words);
        c.there(field.edit);
        const int start = field.edit->cursorPosition();
        // The cursor is at the left edge of the line.
        const QPoint leftEdge(field.edit->CursorRect().center().x() + 1, field.edit->height() / 2);
        ASSERT_EQ(field.edit->PositionAt(leftEdge), start) << c.name;
        if (c.paste) {
            QApplication::clipboard()->setText("HELLO");
            QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field.edit, "HELLO");
        }
        ASSERT_EQ(field.edit->Bytes().substr(static_cast<std::size_t>(start), 5), "HELLO") << c.name;
        EXPECT_EQ(field.edit->PositionAt(leftEdge), start) << c.name << ": the text at the left edge is what was there";
    }
}

// An input method's formats and selections count from where it was told to: formats from the
// preedit string's start, selections from the start of the surrounding text it was given. Once
// a red background over the preedit "ab" in "hello world" landed on "he", and a selection in a
// long text landed 644 bytes early.
TEST(CustomEdit, InputMethodPositionsCountFromWhereTheyAreTold) {
    Field field;
    QLineEdit reference(&field.window);
    reference.setGeometry(field.edit->geometry().translated(0, 25));
    reference.show();
    QTextCharFormat red;
    red.setBackground(Qt::red);
    const QList<QInputMethodEvent::Attribute> attributes = {
        {QInputMethodEvent::TextFormat, 0, 2, red}, {QInputMethodEvent::Cursor, 2, 0, {}}};
    const auto redColumns = [](const QImage& image) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(Qt::red)) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::make_pair(first, last);
    };
    std::pair<int, int> columns[2];
    int i = 0;
    for (QWidget* widget : {static_cast<QWidget*>(field.edit), static_cast<QWidget*>(&reference)}) {
        widget->setFocus();
        if (widget == field.edit) {
            field.edit->SetBytes("hello world");
            field.edit->setCursorPosition(6);
        } else {
            reference.setText("hello world");
            reference.setCursorPosition(6);
        }
        QInputMethodEvent compose(QStringLiteral("ab"), attributes);
        QApplication::sendEvent(widget, &compose);
        columns[i++] = redColumns(Grab(widget));
    }
    EXPECT_GE(columns[1].first, 0) << "the reference draws the format";
    EXPECT_EQ(columns[0], columns[1]) << "where the red background lies";

    field.edit->setFocus();
    QInputMethodEvent done;
    QApplication::sendEvent(field.edit, &done);
    field.edit->SetBytes(std::string(1000, 'x'));
    field.edit->setCursorPosition(900);
    const int told = field.edit->inputMethodQuery(Qt::ImCursorPosition).toInt();
    QInputMethodEvent select(QString(), {{QInputMethodEvent::Selection, told - 1, 1, {}}});
    QApplication::sendEvent(field.edit, &select);
    EXPECT_EQ(field.edit->selectionStart(), 899);
    EXPECT_EQ(field.edit->cursorPosition(), 900);
}

// Text offered under its charset's name alone pastes, as into a QLineEdit, and the menu's
// Paste is not greyed for it; Ctrl+K and Ctrl+U, where the keyboard scheme has them, put what
// they take on the clipboard as a QLineEdit's do.
TEST(CustomEdit, ClipboardTextUnderEveryNameAndWhatCtrlKTakes) {
    Field field;
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("text/plain;charset=utf-8"), QString::fromUtf8("пр").toUtf8());
    QApplication::clipboard()->setMimeData(offered);
    QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.edit->Bytes(), "\xEF\xF0");
    std::unique_ptr<QMenu> menu(field.edit->createStandardContextMenu());
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());

    if (!X11KeyboardScheme()) GTEST_SKIP() << "Windows' keyboard scheme has no Ctrl+K nor Ctrl+U";
    field.edit->SetBytes("abcdef");
    field.edit->setCursorPosition(2);
    QTest::keyClick(field.edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(field.edit->Bytes(), "ab");
    EXPECT_EQ(QApplication::clipboard()->text(), "cdef");
    QTest::keyClick(field.edit, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(field.edit->Bytes(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "ab");
}

// A field with less than a pixel of room for its text still places its cursor and draws: once
// a clamp there took bounds the wrong way round, which a checked standard library stops at.
TEST(CustomEdit, AFieldTooNarrowForAnyTextStillDraws) {
    for (const int width : {4, 1}) {
        Field field;
        field.edit->setGeometry(10, 10, width, 21);
        field.edit->SetBytes(std::string(5000, 'x'));
        for (const int position : {0, 2500, 5000}) {
            field.edit->setCursorPosition(position);
            EXPECT_LE(field.edit->CursorRect().width(), 9) << width << " px at " << position;
            (void)Grab(field.edit);
        }
        QTest::keyClick(field.edit, Qt::Key_Home);
        QTest::keyClicks(field.edit, "ab");
        EXPECT_EQ(field.edit->Bytes().substr(0, 2), "ab");
    }
}

// A character the page holds only as a letter and combining marks enters the field as the page
// writes it (most Vietnamese is typed and pasted precomposed, and windows-1258 has few of those
// letters); only a canonical equivalent, never a best fit: what the page cannot write so is '?'.
TEST(CustomEdit, TakesTheCanonicalEquivalentThePageCanWrite) {
    struct Case {
        unsigned codePage;
        const char* typed;
        const char* held;  // what the field then shows
    };
    const Case cases[] = {
        {1258, "Tiếng Việt", "Tiê\xCC\x81ng Viê\xCC\xA3t"},  // ê + acute; ê + dot below, reordered
        {1258, "ử ǘ", "ư\xCC\x89 ü\xCC\x81"},
        {1252, "\xE2\x84\xAB", "Å"},  // the Angstrom sign is the letter Å
        {1252, "ế", "?"},              // ê is there, a combining acute is not
        {1251, "é", "?"},
        {1252, "Ω 😀", "? ??"},
        {1258, "a?b", "a?b"},  // a '?' typed is a '?'
    };
    for (const auto& c : cases) {
        Field field(c.codePage);
        TypeUnicode(field.edit, c.typed);
        EXPECT_EQ(field.edit->text(), QString::fromUtf8(c.held)) << c.codePage << " " << c.typed;
        // Pasted the same way.
        field.edit->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(field.edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.edit->text(), QString::fromUtf8(c.held)) << c.codePage << " " << c.typed << ", pasted";
    }
}

// In a text too long to lay out whole, the mouse does what it does in a QLineEdit holding the
// same text: a click lands where the line edit's does, wherever the line has scrolled to; a drag
// past the field's edge scrolls as fast; and a drag after a double click goes by whole words,
// keeping the word it started on. Once a drag past the edge went a third as fast, as it could
// reach only what was laid out, and the drag after a double click selected nothing more.
TEST(CustomEdit, TheMouseInALongTextGoesAsInALineEdit) {
    std::string words;
    for (int i = 0; words.size() < 6000; ++i) words += "word" + std::to_string(i * 7919 % 10007) + (i % 5 ? " " : ", ");
    Field field;
    QLineEdit reference(&field.window);
    reference.setGeometry(field.edit->geometry().translated(0, 25));
    reference.show();
    const auto send = [](QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
        w->repaint();  // each scrolls its line as it paints
    };
    const auto both = [&](auto&& action) {
        field.edit->setFocus();
        action(static_cast<QWidget*>(field.edit));
        field.edit->repaint();
        reference.setFocus();
        action(static_cast<QWidget*>(&reference));
        reference.repaint();
    };
    const int y = field.edit->height() / 2;
    const auto clickAt = [&](int x) {
        both([&](QWidget* w) {
            send(w, QEvent::MouseButtonPress, {x, y}, Qt::LeftButton);
            send(w, QEvent::MouseButtonRelease, {x, y}, Qt::NoButton);
        });
        QTest::qWait(QApplication::doubleClickInterval() + 20);  // no double click of the next
    };
    field.edit->SetBytes(words);
    reference.setText(QString::fromStdString(words));
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Home}) {
        both([&](QWidget* w) { QTest::keyClick(w, Qt::Key_End); });
        if (key == Qt::Key_Home) {
            for (int i = 0; i < 40; ++i) both([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier); });
        }
        for (int x : {3, 40, 101, 150, 212}) {
            clickAt(x);
            // The field lays out only the stretch in view, so its glyphs may sit a fraction of a
            // pixel from the line edit's: the same boundary, or the one the line edit finds a
            // pixel away.
            const int position = field.edit->cursorPosition();
            EXPECT_TRUE(position == reference.cursorPositionAt({x, y}) || position == reference.cursorPositionAt({x - 1, y}) ||
                        position == reference.cursorPositionAt({x + 1, y}))
                << "a click at x " << x << " after " << (key == Qt::Key_End ? "End" : "Home") << ": " << position
                << ", the line edit " << reference.cursorPosition();
        }
    }

    // From the middle of the line, past its right edge and back past its left one.
    const int middle = field.edit->width() / 2;
    both([&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Home);
        w->repaint();  // a line edit finds what is under the pointer as it last painted
        send(w, QEvent::MouseButtonPress, {middle, y}, Qt::LeftButton);
        for (int i = 0; i < 4; ++i) send(w, QEvent::MouseMove, {field.edit->width() + 150, y}, Qt::LeftButton);
    });
    EXPECT_GT(field.edit->cursorPosition(), 80);
    EXPECT_NEAR(field.edit->cursorPosition(), reference.cursorPosition(), 2) << "as far past the right edge";
    both([&](QWidget* w) {
        for (int i = 0; i < 3; ++i) send(w, QEvent::MouseMove, {-30, y}, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, {-30, y}, Qt::NoButton);
    });
    EXPECT_NEAR(field.edit->cursorPosition(), reference.cursorPosition(), 2) << "and back past the left one";
    QTest::qWait(QApplication::doubleClickInterval() + 20);

    // A double click on a word, then a drag to the next words and back before the first.
    field.edit->setFocus();
    QTest::keyClick(field.edit, Qt::Key_Home);
    field.edit->repaint();  // the line scrolls as it paints
    const auto xOf = [&](int position) {
        field.edit->setCursorPosition(position);
        return field.edit->CursorRect().center().x();
    };
    const std::size_t second = words.find(' ') + 1, third = words.find(' ', second) + 1;
    const std::size_t fourth = words.find(' ', third) + 1, fifth = words.find(' ', fourth) + 1;
    const QPoint onSecond(xOf(static_cast<int>(second) + 1), y), onFourth(xOf(static_cast<int>(fourth) + 2), y);
    const QPoint onFirst(xOf(1), y);
    send(field.edit, QEvent::MouseButtonPress, onSecond, Qt::LeftButton);
    send(field.edit, QEvent::MouseButtonRelease, onSecond, Qt::NoButton);
    send(field.edit, QEvent::MouseButtonPress, onSecond, Qt::LeftButton);
    send(field.edit, QEvent::MouseButtonDblClick, onSecond, Qt::LeftButton);
    EXPECT_EQ(field.edit->selectionStart(), static_cast<int>(second));
    EXPECT_EQ(field.edit->selectionEnd(), static_cast<int>(third) - 1);
    send(field.edit, QEvent::MouseMove, onFourth, Qt::LeftButton);
    EXPECT_EQ(field.edit->selectionStart(), static_cast<int>(second)) << "the word it started on stays";
    EXPECT_EQ(field.edit->selectionEnd(), static_cast<int>(fifth) - 1) << "to the end of the word under the pointer";
    send(field.edit, QEvent::MouseMove, onFirst, Qt::LeftButton);
    EXPECT_EQ(field.edit->selectionStart(), 0) << "back: from the start of the word under the pointer";
    EXPECT_EQ(field.edit->selectionEnd(), static_cast<int>(third) - 1) << "to the end of the word it started on";
    send(field.edit, QEvent::MouseButtonRelease, onFirst, Qt::NoButton);
}

// A text a little longer than the line, edited key by key as a user does, the field painting
// after each: it scrolls as a QLineEdit does and is drawn as one, pixel for pixel. Once the line
// kept the text after a Backspace where the line edit keeps the text before it.
TEST(CustomEdit, ScrollsAsALineEditWhileEdited) {
    const char* text = "a text a little longer than the line, so that editing it scrolls";
    struct Row {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    };
    const Row rows[] = {
        {"Backspace at the end", {{Qt::Key_End, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}}},
        {"Delete at the start, then End", {{Qt::Key_Home, {}}, {Qt::Key_Delete, {}}, {Qt::Key_Delete, {}}, {Qt::Key_End, {}}}},
        {"typing at the end, then words back",
         {{Qt::Key_End, {}}, {Qt::Key_X, {}}, {Qt::Key_Y, {}}, {Qt::Key_Left, Qt::ControlModifier},
          {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier}}},
        {"words back past the left edge, then Backspace",
         {{Qt::Key_End, {}}, {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier},
          {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier},
          {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Backspace, {}}}},
    };
    for (const Row& row : rows) {
        Field field;
        QLineEdit reference(&field.window);
        reference.setGeometry(field.edit->geometry().translated(0, 25));
        reference.show();
        const auto type = [&](QWidget* w) {
            w->setFocus();
            for (const auto& [key, modifiers] : row.keys) {
                QTest::keyClick(w, key, modifiers);
                w->repaint();
            }
        };
        field.edit->setText(QString::fromLatin1(text));
        reference.setText(QString::fromLatin1(text));
        type(field.edit);
        const QImage drawn = Grab(field.edit);
        type(&reference);
        const QImage expected = Grab(&reference);
        EXPECT_EQ(field.edit->text(), reference.text()) << row.name;
        EXPECT_EQ(DifferingPixels(drawn, expected), 0) << row.name;
    }
}
