#include "AccessibleEdit.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <string_view>

#include "AnsiText.h"
#include "CustomEdit.h"
#include "Guard.h"
#include "TextStretch.h"

namespace {

// A character, word or sentence is looked for in this much text either side of the offset
// first, and in four times as much while what is found touches a cut end of the window.
constexpr std::size_t kFirstReach = 256;
// Past this, a word, sentence or line is given cut to the window: a screen reader never waits
// for, nor receives, megabytes at once.
constexpr std::size_t kLongestReach = std::size_t{1} << 16;
// Boundary rules look a few characters past a boundary, so an item this near a cut end may be
// placed differently in the whole text.
constexpr int kCutMargin = 16;

// A stretch of the field's text as a text of its own, so Qt's own boundary rules run on it as
// they run on a QLineEdit's whole text.
class TTextWindow : public QAccessibleTextInterface {
public:
    explicit TTextWindow(QString text) : text_(std::move(text)) {}

    QString text(int startOffset, int endOffset) const override { return text_.mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return static_cast<int>(text_.size()); }

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString text_;
};

// The field's bytes from..to as text.
QString Piece(const std::string& bytes, std::size_t from, std::size_t to) {
    return FromAnsi(std::string_view(bytes).substr(from, to - from));
}

// An offset the caller gave, as a position of the text: -1 is its end, as Qt's text interfaces
// take it.
std::size_t Position(int offset, std::size_t size) {
    if (offset == -1) return size;
    return static_cast<std::size_t>(std::clamp<long long>(offset, 0, static_cast<long long>(size)));
}

QAccessibleInterface* AccessibleEditFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(TCustomEdit::staticMetaObject.className())) return nullptr;
    auto* edit = qobject_cast<TCustomEdit*>(object);
    return edit ? new TAccessibleEdit(edit) : nullptr;
}

}  // namespace

TAccessibleEdit::TAccessibleEdit(TCustomEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged()"));
}

TCustomEdit* TAccessibleEdit::Edit() const { return static_cast<TCustomEdit*>(widget()); }

void* TAccessibleEdit::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TAccessibleEdit::state() const {
    return GuardedOr<QAccessible::State>(QAccessible::State(), [&]() -> QAccessible::State {
        QAccessible::State state = QAccessibleWidget::state();
        // As a QLineEdit's: an editable text still, that the user may not change when read-only.
        state.editable = true;
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    });
}

QString TAccessibleEdit::text(QAccessible::Text type) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        QString text;
        if (type == QAccessible::Value) text = Edit()->text();
        return text.isEmpty() ? QAccessibleWidget::text(type) : text;
    });
}

void TAccessibleEdit::setText(QAccessible::Text type, const QString& text) {
    Guarded([&] {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        replaceText(0, characterCount(), text);
    });
}

// ---- Reading

int TAccessibleEdit::characterCount() const {
    return GuardedOr<int>(0, [&]() -> int { return static_cast<int>(Edit()->Bytes().size()); });
}

QString TAccessibleEdit::text(int startOffset, int endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        if (startOffset > endOffset) return {};
        const std::string& bytes = Edit()->Bytes();
        const std::size_t from = Position(std::max(startOffset, 0), bytes.size());
        return Piece(bytes, from, std::max(from, Position(std::max(endOffset, 0), bytes.size())));
    });
}

QString TAccessibleEdit::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        return TextNear(Side::Before, offset, boundaryType, startOffset, endOffset);
    });
}

QString TAccessibleEdit::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        return TextNear(Side::After, offset, boundaryType, startOffset, endOffset);
    });
}

QString TAccessibleEdit::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        return TextNear(Side::At, offset, boundaryType, startOffset, endOffset);
    });
}

// Qt's rules, run on a window of the text around the offset, widened while what they find
// touches a cut end of it; a text no longer than the window gets exactly what a QLineEdit's
// whole text gets.
QString TAccessibleEdit::TextNear(Side side, int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                  int* endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        const std::string& bytes = Edit()->Bytes();
        const std::size_t size = bytes.size();
        *startOffset = *endOffset = -1;
        if (offset == -2) offset = cursorPosition();
        if (offset == -1) offset = static_cast<int>(size);
        if (size == 0 || offset < 0 || static_cast<std::size_t>(offset) > size) return {};
        const auto position = static_cast<std::size_t>(offset);
        // Nothing to find. Qt's own rules never return for a word or sentence at the very end, and
        // a QLineEdit hangs there; the field answers as for a character.
        const bool atEnd = side == Side::At && position == size && boundaryType != QAccessible::LineBoundary &&
                           boundaryType != QAccessible::ParagraphBoundary && boundaryType != QAccessible::NoBoundary;
        if ((side == Side::Before && position == 0) || (side == Side::After && position == size) || atEnd) return {};
        if (boundaryType == QAccessible::NoBoundary) {
            if (side != Side::At) return {};
            *startOffset = 0;
            *endOffset = static_cast<int>(size);
            return Edit()->text();
        }

        for (std::size_t reach = kFirstReach;; reach *= 4) {
            const std::size_t from = position > reach ? position - reach : 0;
            const std::size_t to = std::min(size, position + reach);
            const TTextWindow window(Piece(bytes, from, to));
            const int local = static_cast<int>(position - from);
            int start = -1, end = -1;
            QString found;
            switch (side) {
            case Side::Before: found = window.QAccessibleTextInterface::textBeforeOffset(local, boundaryType, &start, &end); break;
            case Side::At: found = window.QAccessibleTextInterface::textAtOffset(local, boundaryType, &start, &end); break;
            case Side::After: found = window.QAccessibleTextInterface::textAfterOffset(local, boundaryType, &start, &end); break;
            }
            const bool cutBefore = from > 0, cutAfter = to < size;
            const int length = static_cast<int>(to - from);
            const bool nearCut = start < 0 ? (cutBefore || cutAfter)
                                           : (cutBefore && start < kCutMargin) || (cutAfter && end > length - kCutMargin);
            if (!nearCut || reach >= kLongestReach) {
                // Qt's rules give -1 for an end they did not find; it stays -1.
                *startOffset = start < 0 ? start : start + static_cast<int>(from);
                *endOffset = end < 0 ? end : end + static_cast<int>(from);
                return found;
            }
        }
    });
}

QString TAccessibleEdit::attributes(int offset, int* startOffset, int* endOffset) const {
    return GuardedOr<QString>(QString(), [&]() -> QString {
        // As a QLineEdit's: one font and colour throughout; but a marked stretch is invalid
        // text, as a screen reader hears a misspelt word.
        *startOffset = *endOffset = offset;
        if (offset < 0) return {};
        if (const auto mark = Edit()->MarkAt(static_cast<std::size_t>(offset))) {
            *startOffset = static_cast<int>(mark->from);
            *endOffset = static_cast<int>(mark->to);
            return QStringLiteral("invalid:true;");
        }
        return {};
    });
}

// ---- Cursor and selection

int TAccessibleEdit::cursorPosition() const {
    return GuardedOr<int>(0, [&]() -> int { return Edit()->cursorPosition(); });
}

void TAccessibleEdit::setCursorPosition(int position) {
    Guarded([&] { Edit()->setCursorPosition(position); });
}

int TAccessibleEdit::selectionCount() const {
    return GuardedOr<int>(0, [&]() -> int { return Edit()->hasSelectedText() ? 1 : 0; });
}

void TAccessibleEdit::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    Guarded([&] {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0) return;
        // Without a selection, -1 both, as a QLineEdit answers.
        *startOffset = Edit()->selectionStart();
        *endOffset = *startOffset + Edit()->selectionLength();
    });
}

void TAccessibleEdit::addSelection(int startOffset, int endOffset) {
    Guarded([&] { setSelection(0, startOffset, endOffset); });
}

void TAccessibleEdit::removeSelection(int selectionIndex) {
    Guarded([&] {
        if (selectionIndex == 0) Edit()->deselect();
    });
}

void TAccessibleEdit::setSelection(int selectionIndex, int startOffset, int endOffset) {
    Guarded([&] {
        if (selectionIndex != 0) return;
        const std::size_t size = Edit()->Bytes().size();
        const auto start = static_cast<int>(Position(std::max(startOffset, 0), size));
        const auto end = static_cast<int>(Position(std::max(endOffset, 0), size));
        Edit()->setSelection(start, end - start);
    });
}

void TAccessibleEdit::scrollToSubstring(int startIndex, int endIndex) {
    Guarded([&] {
        // As a QLineEdit: the end comes into view, then the start.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    });
}

// ---- Geometry

QRect TAccessibleEdit::characterRect(int offset) const {
    return GuardedOr<QRect>(QRect(), [&]() -> QRect {
        TCustomEdit* edit = Edit();
        const std::string& bytes = edit->Bytes();
        if (offset < 0 || static_cast<std::size_t>(offset) >= bytes.size()) return {};
        const auto position = static_cast<std::size_t>(offset);
        const auto cursor = static_cast<std::size_t>(edit->cursorPosition());
        // Where the cursor is drawn, and the character's distance from it, laid out over what lies
        // between them, as far as that is of a size to lay out.
        const std::size_t low = std::min(position, cursor), high = std::max(position + 1, cursor);
        if (high - low > kLongestReach) return {};
        const TTextStretch stretch(bytes, low > kFirstReach ? low - kFirstReach : 0, high + kFirstReach, edit->font(),
                                   edit->TextDirection());
        const QRect cursorRect = edit->CursorRect();
        const int x = cursorRect.center().x() + qRound(stretch.X(position) - stretch.X(cursor));
        const QFontMetrics metrics(edit->font());
        const QRect rect(x, cursorRect.y(), metrics.horizontalAdvance(Piece(bytes, position, position + 1)),
                         metrics.height());
        return rect.translated(edit->mapToGlobal(QPoint(0, 0)));
    });
}

int TAccessibleEdit::offsetAtPoint(const QPoint& point) const {
    return GuardedOr<int>(-1, [&]() -> int { return Edit()->PositionAt(Edit()->mapFromGlobal(point)); });
}

// ---- Editing

void TAccessibleEdit::deleteText(int startOffset, int endOffset) {
    Guarded([&] { replaceText(startOffset, endOffset, {}); });
}

void TAccessibleEdit::insertText(int offset, const QString& text) {
    Guarded([&] {
        TCustomEdit* edit = Edit();
        if (edit->isReadOnly() || offset < 0 || static_cast<std::size_t>(offset) > edit->Bytes().size()) return;
        edit->setCursorPosition(offset);
        const TAnsiText ansi = ToAnsiText(text);
        edit->InsertBytes(ansi.bytes, ansi.lacked);
    });
}

void TAccessibleEdit::replaceText(int startOffset, int endOffset, const QString& text) {
    Guarded([&] {
        TCustomEdit* edit = Edit();
        const std::size_t size = edit->Bytes().size();
        if (edit->isReadOnly() || startOffset < 0 || startOffset > endOffset || static_cast<std::size_t>(startOffset) > size)
            return;
        const auto start = static_cast<int>(startOffset);
        const auto end = static_cast<int>(Position(endOffset, size));
        edit->setSelection(start, end - start);
        const TAnsiText ansi = ToAnsiText(text);
        edit->InsertBytes(ansi.bytes, ansi.lacked);
    });
}

void InstallAccessibleEdit() {
    static const bool installed = (QAccessible::installFactory(&AccessibleEditFactory), true);
    (void)installed;
}
