// The field as a screen reader sees it, set against what a QLineEdit shows of the same text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "AccessibleEdit.h"
#include "AnsiCodePage.h"
#include "CustomEdit.h"

// Qt turns its accessibility on only for a bridge to a screen reader, which the offscreen
// platform has none of; its private platform switch does it, as Qt's own tests do.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// A field derived from the field, as the program's own are.
class TDerivedEdit : public TCustomEdit {
    Q_OBJECT
};

// A shown field and a QLineEdit beside it, in an active window, under a page.
struct Fields {
    explicit Fields(unsigned codePage = 1251) {
        SetAnsiCodePage(codePage);
        InstallAccessibleEdit();
        window.resize(300, 80);
        edit = new TCustomEdit(&window);
        edit->setGeometry(10, 10, 217, 21);
        reference = new QLineEdit(&window);
        reference->setGeometry(10, 40, 217, 21);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The same text in both, as the field holds it under the page.
    void SetText(const char* utf8) {
        edit->setText(QString::fromUtf8(utf8));
        reference->setText(edit->text());
    }
    QAccessibleInterface* Field() const { return QAccessible::queryAccessibleInterface(edit); }
    QAccessibleTextInterface* FieldText() const { return Field()->textInterface(); }
    QAccessibleTextInterface* ReferenceText() const {
        return QAccessible::queryAccessibleInterface(reference)->textInterface();
    }
    QWidget window;
    TCustomEdit* edit;
    QLineEdit* reference;
};

// The states a screen reader tells the user about a field.
std::string States(const QAccessible::State& s) {
    std::string out;
    const auto add = [&](bool on, const char* name) {
        if (on) out += std::string(name) + " ";
    };
    add(s.editable, "editable");
    add(s.readOnly, "readOnly");
    add(s.focusable, "focusable");
    add(s.focused, "focused");
    add(s.selectableText, "selectableText");
    add(s.multiLine, "multiLine");
    add(s.passwordEdit, "passwordEdit");
    add(s.disabled, "disabled");
    add(s.invisible, "invisible");
    add(s.offscreen, "offscreen");
    add(s.active, "active");
    return out;
}

// What a boundary call answers: the text and where it lies.
struct Found {
    std::string text;
    int start;
    int end;
    bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << '"' << f.text << "\" [" << f.start << ", " << f.end << ")";
}

enum class Side { Before, At, After };
const char* Name(Side side) { return side == Side::Before ? "before" : side == Side::At ? "at" : "after"; }

Found Near(QAccessibleTextInterface* text, Side side, int offset, QAccessible::TextBoundaryType type) {
    int start = -3, end = -3;
    QString found;
    if (side == Side::Before) found = text->textBeforeOffset(offset, type, &start, &end);
    if (side == Side::At) found = text->textAtOffset(offset, type, &start, &end);
    if (side == Side::After) found = text->textAfterOffset(offset, type, &start, &end);
    return {Utf8(found), start, end};
}

constexpr QAccessible::TextBoundaryType kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                          QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                                                          QAccessible::ParagraphBoundary, QAccessible::NoBoundary};
constexpr Side kSides[] = {Side::Before, Side::At, Side::After};

// Every boundary call at every offset in `offsets` answers as the QLineEdit's does, but for a
// word or sentence at the very end, where a QLineEdit never returns and the field answers as
// for a character there.
void ExpectSameBoundaries(const Fields& fields, const std::vector<int>& offsets, const std::string& label) {
    const int count = fields.FieldText()->characterCount();
    for (const int offset : offsets)
        for (const QAccessible::TextBoundaryType type : kBoundaries)
            for (const Side side : kSides) {
                const int position = offset == -2 ? fields.FieldText()->cursorPosition() : offset == -1 ? count : offset;
                const bool hangsALineEdit = side == Side::At && position == count && count > 0 &&
                                            (type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary);
                const Found expected = hangsALineEdit ? Found{"", -1, -1} : Near(fields.ReferenceText(), side, offset, type);
                ASSERT_EQ(Near(fields.FieldText(), side, offset, type), expected)
                    << label << ": " << Name(side) << " " << offset << ", boundary " << type;
            }
}

// What a screen reader is told of a change.
struct Told {
    QAccessible::Event type;
    int position;
    std::string inserted;
    bool operator==(const Told&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Told& t) {
    return out << t.type << " at " << t.position << " \"" << t.inserted << '"';
}

std::vector<Told>* told = nullptr;
QObject* listenedTo = nullptr;

void Listen(QAccessibleEvent* event) {
    if (!told || event->object() != listenedTo) return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        told->push_back({e->type(), e->changePosition(), Utf8(e->textInserted())});
        break;
    }
    case QAccessible::TextRemoved:
        told->push_back({event->type(), static_cast<QAccessibleTextRemoveEvent*>(event)->changePosition(), {}});
        break;
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        told->push_back({e->type(), e->changePosition(), Utf8(e->textInserted())});
        break;
    }
    case QAccessible::TextCaretMoved:
        told->push_back({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}});
        break;
    default:
        break;
    }
}

// Accessibility on, as a screen reader turns it on, with every event recorded, for one test.
struct ScreenReader {
    ScreenReader() {
        QAccessible::installUpdateHandler(&Listen);
        QGuiApplicationPrivate::platform_integration->QPlatformIntegration::accessibility()->setActive(true);
    }
    ~ScreenReader() {
        QGuiApplicationPrivate::platform_integration->QPlatformIntegration::accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        told = nullptr;
    }
    std::vector<Told> TypedInto(QWidget* widget, const std::function<void(QWidget*)>& keys) {
        std::vector<Told> events;
        told = &events;
        listenedTo = widget;
        widget->setFocus(Qt::OtherFocusReason);
        keys(widget);
        told = nullptr;
        return events;
    }
};

}  // namespace

TEST(AccessibleEdit, IsAnEditableTextAsALineEdit) {
    Fields fields;
    fields.SetText("text");
    QAccessibleInterface* field = fields.Field();
    ASSERT_NE(dynamic_cast<TAccessibleEdit*>(field), nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_NE(field->textInterface(), nullptr);
    EXPECT_NE(field->editableTextInterface(), nullptr);
    QAccessibleInterface* reference = QAccessible::queryAccessibleInterface(fields.reference);
    for (const bool readOnly : {false, true}) {
        fields.edit->setReadOnly(readOnly);
        fields.reference->setReadOnly(readOnly);
        fields.window.setFocus();
        EXPECT_EQ(States(field->state()), States(reference->state())) << "read-only " << readOnly;
        fields.edit->setFocus();
        fields.reference->setFocus();
        const QAccessible::State referenceFocused = reference->state();
        fields.edit->setFocus();
        EXPECT_EQ(States(field->state()), States(referenceFocused)) << "read-only " << readOnly;
    }
    EXPECT_TRUE(field->state().readOnly);
    fields.edit->setReadOnly(false);
    EXPECT_FALSE(field->state().readOnly);

    // A field of a class derived from it is the same to a screen reader.
    auto* derived = new TDerivedEdit;
    derived->setParent(&fields.window);
    EXPECT_NE(dynamic_cast<TAccessibleEdit*>(QAccessible::queryAccessibleInterface(derived)), nullptr);
}

// Each row: a page and a text; everything read through the interface, at every offset and
// boundary, must be what a QLineEdit holding the same text answers.
TEST(AccessibleEdit, ReadsAsALineEdit) {
    struct Row {
        unsigned codePage;
        const char* text;
    };
    const Row rows[] = {
        {1252, "one two  three. Four, five! six? 3.14 and e.g. done"},
        {1251, "Привет, мир. Как дела? Хорошо—спасибо."},
        // Windows-1258 keeps Vietnamese tone marks as combining characters of their own.
        {1258, "Tie\u0302\u0301ng Vie\u0323t co\u0301 da\u0301u. Ha\u0300 No\u0323i!"},
        {1252, "x"},
        {1252, ""},
    };
    for (const Row& row : rows) {
        Fields fields(row.codePage);
        fields.SetText(row.text);
        fields.edit->setCursorPosition(3);
        fields.reference->setCursorPosition(3);
        QAccessibleInterface* field = fields.Field();
        QAccessibleInterface* reference = QAccessible::queryAccessibleInterface(fields.reference);
        EXPECT_EQ(Utf8(field->text(QAccessible::Value)), Utf8(reference->text(QAccessible::Value))) << row.text;
        const int count = fields.FieldText()->characterCount();
        EXPECT_EQ(count, fields.ReferenceText()->characterCount()) << row.text;
        for (int start = -1; start <= count + 1; ++start)
            for (int end = -1; end <= count + 1; ++end)
                ASSERT_EQ(Utf8(fields.FieldText()->text(start, end)), Utf8(fields.ReferenceText()->text(start, end)))
                    << row.text << " from " << start << " to " << end;
        std::vector<int> offsets;
        for (int offset = -2; offset <= count + 1; ++offset) offsets.push_back(offset);
        ExpectSameBoundaries(fields, offsets, row.text);
        int start = 0, end = 0, referenceStart = 0, referenceEnd = 0;
        EXPECT_EQ(fields.FieldText()->attributes(2, &start, &end),
                  fields.ReferenceText()->attributes(2, &referenceStart, &referenceEnd));
        EXPECT_EQ(std::pair(start, end), std::pair(referenceStart, referenceEnd));
    }
}

// Past the window that a call first looks in: a word longer than it, a sentence much longer,
// and items that end right at its edge, all found as on the whole text.
TEST(AccessibleEdit, ReadsBeyondItsFirstWindowAsALineEdit) {
    Fields fields(1251);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "слово word, ";
    text += std::string(700, 'w') + " ";
    for (int i = 0; i < 60; ++i) text += "Фраза номер. Next one! ";
    fields.SetText(text.c_str());
    const int count = fields.FieldText()->characterCount();
    std::vector<int> offsets;
    for (int offset = 0; offset <= count; offset += 7) offsets.push_back(offset);
    for (int offset : {250, 255, 256, 257, 260, 500, 511, 512, 513, 900, 1000, count - 1, count}) offsets.push_back(offset);
    ExpectSameBoundaries(fields, offsets, "a longer text");
}

TEST(AccessibleEdit, SelectionAndCursorRoundTrip) {
    Fields fields;
    fields.SetText("один два три");
    QAccessibleTextInterface* text = fields.FieldText();
    QAccessibleTextInterface* reference = fields.ReferenceText();
    const auto selectionOf = [](QAccessibleTextInterface* t, int index = 0) {
        int start = -3, end = -3;
        t->selection(index, &start, &end);
        return std::pair(start, end);
    };
    fields.edit->setCursorPosition(3);
    fields.reference->setCursorPosition(3);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(selectionOf(text), selectionOf(reference)) << "no selection";

    for (const auto& [start, end] : {std::pair(5, 8), std::pair(8, 5), std::pair(0, 12), std::pair(4, 4)}) {
        text->setSelection(0, start, end);
        reference->setSelection(0, start, end);
        EXPECT_EQ(selectionOf(text), selectionOf(reference)) << start << ".." << end;
        EXPECT_EQ(text->selectionCount(), reference->selectionCount()) << start << ".." << end;
        EXPECT_EQ(text->cursorPosition(), reference->cursorPosition()) << start << ".." << end;
        EXPECT_EQ(Utf8(fields.edit->selectedText()), Utf8(fields.reference->selectedText())) << start << ".." << end;
    }
    text->addSelection(0, 4);
    EXPECT_EQ(selectionOf(text), std::pair(0, 4));
    EXPECT_EQ(Utf8(fields.edit->selectedText()), "один");
    EXPECT_EQ(selectionOf(text, 1), std::pair(0, 0)) << "a field has one selection";
    text->removeSelection(1);
    EXPECT_EQ(text->selectionCount(), 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_FALSE(fields.edit->hasSelectedText());

    text->setCursorPosition(7);
    EXPECT_EQ(fields.edit->cursorPosition(), 7);
    EXPECT_EQ(text->cursorPosition(), 7);
    // -2 is the cursor to every boundary call.
    int start = 0, end = 0;
    EXPECT_EQ(Utf8(text->textAtOffset(-2, QAccessible::WordBoundary, &start, &end)), "два");
    text->scrollToSubstring(9, 12);
    EXPECT_EQ(fields.edit->cursorPosition(), 9);

    // The character under a point is the one whose rectangle holds it.
    for (int offset : {0, 3, 5, 11}) {
        const QRect rect = text->characterRect(offset);
        ASSERT_FALSE(rect.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(rect.center() - QPoint(rect.width() / 4, 0)), offset) << offset;
    }
    EXPECT_TRUE(text->characterRect(12).isNull()) << "past the end";
}

TEST(AccessibleEdit, EditsThroughTheInterfaceAsTheUserWould) {
    Fields fields;
    fields.SetText("abc");
    QAccessibleEditableTextInterface* editable = fields.Field()->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    QSignalSpy changed(fields.edit, &TCustomEdit::textChanged);
    editable->insertText(1, QString::fromUtf8("Жx"));
    EXPECT_EQ(fields.edit->Bytes(), "a\xC6xbc");
    editable->deleteText(0, 2);
    EXPECT_EQ(fields.edit->Bytes(), "xbc");
    editable->replaceText(1, 3, QString::fromUtf8("ЯЯ"));
    EXPECT_EQ(fields.edit->Bytes(), "x\xDF\xDF");
    fields.Field()->setText(QAccessible::Value, QStringLiteral("new"));
    EXPECT_EQ(fields.edit->Bytes(), "new");
    EXPECT_EQ(changed.count(), 4);
    // Edits of the user's: undo takes them back one by one.
    fields.edit->undo();
    EXPECT_EQ(fields.edit->Bytes(), "x\xDF\xDF");
    fields.edit->undo();
    EXPECT_EQ(fields.edit->Bytes(), "xbc");

    // Offsets outside the text change nothing, where a QString would pad or wrap.
    changed.clear();
    editable->insertText(4, QStringLiteral("z"));
    editable->insertText(-1, QStringLiteral("z"));
    editable->deleteText(2, 1);
    editable->replaceText(-1, 2, QStringLiteral("z"));
    editable->replaceText(5, 6, QStringLiteral("z"));
    EXPECT_EQ(fields.edit->Bytes(), "xbc");
    EXPECT_EQ(changed.count(), 0);
    // An end past the text is its end.
    editable->deleteText(1, 99);
    EXPECT_EQ(fields.edit->Bytes(), "x");
}

TEST(AccessibleEdit, ReadOnlyFieldRefusesEdits) {
    Fields fields;
    fields.SetText("fixed");
    fields.edit->setReadOnly(true);
    QSignalSpy changed(fields.edit, &TCustomEdit::textChanged);
    QAccessibleInterface* field = fields.Field();
    field->editableTextInterface()->insertText(0, QStringLiteral("x"));
    field->editableTextInterface()->deleteText(0, 2);
    field->editableTextInterface()->replaceText(0, 5, QStringLiteral("y"));
    field->setText(QAccessible::Value, QStringLiteral("z"));
    EXPECT_EQ(fields.edit->Bytes(), "fixed");
    EXPECT_EQ(changed.count(), 0);
    // Read and selected all the same.
    field->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(Utf8(fields.edit->selectedText()), "ix");
}

// A 10 MB field answers from around the offset: the last word and sentence as they are, a
// word or line of megabytes cut to a window, and the text it gives is the text at its offsets.
TEST(AccessibleEdit, LongTextIsReadAroundTheOffset) {
    Fields fields(1251);
    std::string bytes;
    for (std::size_t i = 0; i < 2'000'000; ++i) bytes += "word ";
    bytes += "Last one.";
    fields.edit->SetBytes(bytes);
    QAccessibleTextInterface* text = fields.FieldText();
    const int size = static_cast<int>(bytes.size());
    ASSERT_EQ(text->characterCount(), size);
    EXPECT_EQ(Near(text, Side::At, size - 2, QAccessible::WordBoundary), (Found{"one", size - 4, size - 1}));
    EXPECT_EQ(Near(text, Side::Before, size - 4, QAccessible::WordBoundary), (Found{" ", size - 5, size - 4}));
    EXPECT_EQ(Near(text, Side::After, size - 6, QAccessible::WordBoundary), (Found{" ", size - 5, size - 4}));
    EXPECT_EQ(Near(text, Side::Before, -2, QAccessible::CharBoundary), (Found{".", size - 1, size}));
    EXPECT_EQ(Near(text, Side::At, 7, QAccessible::WordBoundary), (Found{"word", 5, 9}));
    EXPECT_EQ(Utf8(text->text(size - 9, size)), "Last one.");

    for (const QAccessible::TextBoundaryType type : {QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        const Found line = Near(text, Side::At, size - 2, type);
        EXPECT_EQ(line.end, size) << type;
        EXPECT_GT(line.start, 0) << type;
        EXPECT_LT(line.text.size(), 200'000u) << type;
        EXPECT_EQ(line.text, Utf8(text->text(line.start, line.end))) << type;
    }

    fields.edit->SetBytes(std::string(10'000'000, 'a'));
    const Found word = Near(text, Side::At, 9'999'000, QAccessible::WordBoundary);
    EXPECT_EQ(word.end, 10'000'000);
    EXPECT_GT(word.start, 0);
    EXPECT_EQ(word.text, std::string(static_cast<std::size_t>(word.end - word.start), 'a'));
    EXPECT_TRUE(Near(text, Side::After, 9'999'000, QAccessible::WordBoundary).text.empty());
    EXPECT_EQ(Near(text, Side::At, 9'999'000, QAccessible::CharBoundary), (Found{"a", 9'999'000, 9'999'001}));
}

// Typing reaches a screen reader as it does from a QLineEdit: each character where it went in,
// each one taken out where it was, and the cursor after it.
TEST(AccessibleEdit, TypingReachesTheScreenReader) {
    Fields fields;
    ScreenReader reader;
    ASSERT_TRUE(QAccessible::isActive());
    const auto keys = [](QWidget* w) {
        QTest::keyClicks(w, QStringLiteral("abc"));
        QTest::keyClick(w, Qt::Key_Left);
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClick(w, Qt::Key_Home);
        QTest::keyClick(w, Qt::Key_Delete);
    };
    const std::vector<Told> field = reader.TypedInto(fields.edit, keys);
    const std::vector<Told> reference = reader.TypedInto(fields.reference, keys);
    const auto only = [](const std::vector<Told>& all, QAccessible::Event type) {
        std::vector<Told> some;
        for (const Told& t : all)
            if (t.type == type) some.push_back(t);
        return some;
    };
    for (const QAccessible::Event type : {QAccessible::TextInserted, QAccessible::TextRemoved, QAccessible::TextCaretMoved})
        EXPECT_EQ(only(field, type), only(reference, type)) << "event " << type;
    EXPECT_EQ(fields.edit->text(), fields.reference->text());
    EXPECT_EQ(only(field, QAccessible::TextInserted),
              (std::vector<Told>{{QAccessible::TextInserted, 0, "a"},
                                 {QAccessible::TextInserted, 1, "b"},
                                 {QAccessible::TextInserted, 2, "c"}}));

    // Typed over a selection, the characters replace it where it began.
    std::vector<Told> over = reader.TypedInto(fields.edit, [](QWidget* w) {
        static_cast<TCustomEdit*>(w)->setText(QStringLiteral("hello"));
        static_cast<TCustomEdit*>(w)->setSelection(1, 3);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Ж"));
        QApplication::sendEvent(w, &press);
    });
    ASSERT_FALSE(only(over, QAccessible::TextUpdated).empty());
    EXPECT_EQ(only(over, QAccessible::TextUpdated).back(), (Told{QAccessible::TextUpdated, 1, "Ж"}));
    EXPECT_EQ(fields.edit->Bytes(), "h\xC6o");
}

#include "AccessibleEditTest.moc"
