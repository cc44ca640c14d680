// The field against a QLineEdit given the same keys: random, seeded sequences of the keys a user
// edits a line with, typed into both, each in a window of its own so that neither loses the
// focus, with text, cursor and selection compared after every key. A table of cases holds what
// someone thought of; this finds what nobody did. TARNIX_DIFFERENTIAL_SEQUENCES sets how many
// sequences a text gets (the test command runs a short round; a long one is run by hand),
// TARNIX_DIFFERENTIAL_ONLY runs one of them and TARNIX_DIFFERENTIAL_TRACE shows every step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AnsiCodePage.h"
#include "AnsiText.h"
#include "CustomEdit.h"

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::string name;
};

std::vector<Key> KeysTyping(const QString& alphabet) {
    std::vector<Key> keys;
    for (QChar c : alphabet) keys.push_back({Qt::Key_unknown, Qt::NoModifier, QString(c), QString(c).toStdString()});
    keys.push_back({Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), "Space"});
    const struct {
        Qt::Key key;
        const char* name;
    } moves[] = {{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},
                 {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}, {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"}};
    const struct {
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } chords[] = {{Qt::NoModifier, ""}, {Qt::ShiftModifier, "Shift+"}, {Qt::ControlModifier, "Ctrl+"},
                  {Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+"}};
    for (const auto& move : moves)
        for (const auto& chord : chords) keys.push_back({move.key, chord.modifiers, QString(), std::string(chord.name) + move.name});
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } commands[] = {
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},      {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},      {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},      {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"}, {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_K, Qt::ControlModifier, "Ctrl+K"},      {Qt::Key_U, Qt::ControlModifier, "Ctrl+U"},
    };
    for (const auto& command : commands) keys.push_back({command.key, command.modifiers, QString(), command.name});
    return keys;
}

void Send(QWidget* widget, const Key& key) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QApplication::sendEvent(widget, &release);
}

struct State {
    QString text;
    int cursor;
    int selectionStart;
    int selectionLength;
    bool operator==(const State&) const = default;
};

std::string Describe(const State& state) {
    std::ostringstream out;
    const QString shown = state.text.size() > 60 ? state.text.left(30) + "…" + state.text.right(30) : state.text;
    out << '"' << shown.toStdString() << "\" (" << state.text.size() << ") cursor " << state.cursor << " selection "
        << state.selectionStart << '+' << state.selectionLength;
    return out.str();
}

struct Texts {
    const char* name;
    unsigned codePage;
    QString text;
    QString alphabet;
};

// Where a QLineEdit is plainly at fault, the field does not follow it, and the key is not sent:
// Ctrl+Delete and Ctrl+Shift+Backspace step by a word from the anchor and then delete, and where
// the step selects nothing (the word ends at the anchor, or there is no word before the cursor)
// a QLineEdit takes the character after the cursor, which the user never reached.
bool DeliberatelyDifferent(const Key& key, const QLineEdit& reference) {
    const bool wordForward = key.key == Qt::Key_Delete && key.modifiers == Qt::ControlModifier;
    const bool wordBackward = key.key == Qt::Key_Backspace && key.modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!wordForward && !wordBackward) return false;
    QLineEdit scratch(reference.text());
    const int anchor = reference.hasSelectedText() && reference.cursorPosition() == reference.selectionStart()
                           ? reference.selectionEnd()
                           : (reference.hasSelectedText() ? reference.selectionStart() : reference.cursorPosition());
    scratch.setSelection(anchor, reference.cursorPosition() - anchor);
    if (wordForward)
        scratch.cursorWordForward(true);
    else
        scratch.cursorWordBackward(true);
    return !scratch.hasSelectedText() && scratch.cursorPosition() < scratch.text().size();
}

int SequencesPerText() {
    const char* set = std::getenv("TARNIX_DIFFERENTIAL_SEQUENCES");
    return set ? std::max(1, std::atoi(set)) : 150;
}

TEST(FieldDifferential, TypesAsAQLineEditDoes) {
    QString longText;
    for (int i = 0; i < 900; ++i) longText += QStringLiteral("w%1 ").arg(i, 4, 10, QLatin1Char('0'));
    const Texts texts[] = {
        {"Latin", 1252, QStringLiteral("The quick brown fox, jumps over the lazy dog."), QStringLiteral("abcxyz.,-")},
        {"Cyrillic", 1251, QString::fromUtf8("Съешь же ещё этих мягких булок, да выпей чаю."), QString::fromUtf8("абвгдеёя,.")},
        {"long", 1252, longText, QStringLiteral("abw0,")},
    };
    const int sequences = SequencesPerText();
    constexpr int kKeysPerSequence = 30;
    int diverged = 0, keysSent = 0, faultyReference = 0;
    for (const Texts& t : texts) {
        SetAnsiCodePage(t.codePage);
        QWidget oursWindow, theirsWindow;
        auto* ours = new TCustomEdit(&oursWindow);
        auto* theirs = new QLineEdit(&theirsWindow);
        for (QWidget* w : {static_cast<QWidget*>(ours), static_cast<QWidget*>(theirs)}) w->setGeometry(5, 5, 217, 21);
        oursWindow.resize(230, 32);
        theirsWindow.resize(230, 32);
        theirsWindow.move(300, 0);
        oursWindow.show();
        theirsWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&oursWindow));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&theirsWindow));
        const std::vector<Key> keys = KeysTyping(t.alphabet);
        const auto stateOf = [&](bool mine) {
            if (mine)
                return State{ours->text(), ours->cursorPosition(), ours->selectionStart(), ours->selectionLength()};
            return State{theirs->text(), theirs->cursorPosition(), theirs->selectionStart(),
                         static_cast<int>(theirs->selectedText().size())};
        };
        const char* only = std::getenv("TARNIX_DIFFERENTIAL_ONLY");
        for (int sequence = only ? std::atoi(only) : 0; sequence < (only ? std::atoi(only) + 1 : sequences); ++sequence) {
            std::mt19937 random(static_cast<unsigned>(sequence * 7919 + t.codePage));
            const int start = std::uniform_int_distribution<int>(0, static_cast<int>(t.text.size()))(random);
            ours->setText(t.text);
            theirs->setText(t.text);
            ours->setCursorPosition(start);
            theirs->setCursorPosition(start);
            QApplication::clipboard()->setText(QStringLiteral("clip"));
            std::string history;
            for (int step = 0; step < kKeysPerSequence; ++step) {
                const Key& key = keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
                history += (history.empty() ? "" : " ") + key.name;
                if (DeliberatelyDifferent(key, *theirs)) continue;
                QApplication::setActiveWindow(&oursWindow);
                ours->setFocus(Qt::OtherFocusReason);
                Send(ours, key);
                QApplication::setActiveWindow(&theirsWindow);
                theirs->setFocus(Qt::OtherFocusReason);
                Send(theirs, key);
                ++keysSent;
                const State mine = stateOf(true), reference = stateOf(false);
                // A QLineEdit that redoes the taking of a one-character selection with the cursor
                // at its start reports selected text with no selection, and one that redoes typing
                // at the end of its text can put its cursor past that end; the field copies
                // neither, and the sequence ends there.
                if ((reference.selectionStart < 0 && reference.selectionLength > 0) ||
                    reference.cursor > reference.text.size()) {
                    ++faultyReference;
                    break;
                }
                if (std::getenv("TARNIX_DIFFERENTIAL_TRACE"))
                    std::printf("%s %d: %s\n  field:     %s\n  QLineEdit: %s\n", t.name, sequence, key.name.c_str(),
                                Describe(mine).c_str(), Describe(reference).c_str());
                if (!(mine == reference)) {
                    ++diverged;
                    if (diverged <= 8)
                        ADD_FAILURE() << t.name << " sequence " << sequence << " from " << start << ", after: " << history
                                      << "\n  field:     " << Describe(mine) << "\n  QLineEdit: " << Describe(reference);
                    break;
                }
            }
        }
    }
    RecordProperty("keys", keysSent);
    std::printf("%d keys sent, %d sequences diverged, %d ended where the QLineEdit's own state was at fault\n",
                keysSent, diverged, faultyReference);
    EXPECT_EQ(diverged, 0);
}

}  // namespace
