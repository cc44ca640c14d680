#include "CustomEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AnsiCodePage.h"
#include "AnsiText.h"
#include "BusyCursor.h"
#include "Clipboard.h"
#include "CodePageTable.h"
#include "Guard.h"

namespace {

// As QLineEdit places its text inside the frame.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// A stretch that would stop this close to an end of the text goes on to it.
constexpr std::size_t kNearAnEnd = 64;
// How many times more characters than a line holds lie between the cursor and the position
// in view before the line jumps to the cursor rather than lay out what lies between.
constexpr std::size_t kFarApart = 2;
// A stretch never grows past this, however narrow its characters (marks have no width at all).
constexpr std::size_t kLongestStretch = std::size_t{1} << 16;
// An edit of this many bytes, or a text of this many, takes long enough to show the busy
// cursor: about a tenth of a second, with all the window's commands do after it.
constexpr std::size_t kBusyChange = std::size_t{16} << 20;
constexpr std::size_t kBusyText = std::size_t{128} << 20;
// How much of the text around the cursor an input method sees.
constexpr std::size_t kImReach = 256;

// A text of a line edit's own menu, in Qt's own words for it in the user's language, so that
// the field's menu reads as every Qt program's does.
QString LineEditText(const char* text) { return QCoreApplication::translate("QLineEdit", text); }

QChar CharOf(unsigned char byte) {
    static const CodePageTable* table = nullptr;
    if (!table || table->Number() != GetACP()) table = CodePageTable::Find(GetACP());
    return table ? QChar(table->ToUnicode(byte)) : QChar(byte);
}

}  // namespace

TCustomEdit::TCustomEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
}

TCustomEdit::~TCustomEdit() = default;

// ---- The text

void TCustomEdit::SetBytes(std::string_view bytes, const TTextMarks& lacked) {
    viewAnchor_ = 0;
    viewAnchorX_ = 0;
    const QScopedValueRollback writing(writing_, true);
    model_.SetText(bytes, lacked);
}

void TCustomEdit::TakeBytes(std::string&& bytes) {
    viewAnchor_ = 0;
    viewAnchorX_ = 0;
    const QScopedValueRollback writing(writing_, true);
    model_.TakeText(std::move(bytes));
}

QString TCustomEdit::text() const { return FromAnsi(model_.Text()); }

void TCustomEdit::setText(const QString& text) {
    const TAnsiText ansi = ToAnsiText(text);
    SetBytes(ansi.bytes, ansi.lacked);
}

void TCustomEdit::setReadOnly(bool readOnly) {
    if (readOnly_ == readOnly) return;
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    QAccessible::State changed;
    changed.readOnly = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    Invalidate();
}

void TCustomEdit::insert(const QString& text) {
    const TAnsiText ansi = ToAnsiText(text);
    InsertBytes(ansi.bytes, ansi.lacked);
}

void TCustomEdit::InsertBytes(const std::string& bytes, const TTextMarks& lacked) { model_.Insert(bytes, lacked); }

void TCustomEdit::backspace() { model_.Backspace(); }
void TCustomEdit::del() { model_.Delete(); }
void TCustomEdit::clear() { model_.Clear(); }
void TCustomEdit::undo() { model_.Undo(); }
void TCustomEdit::redo() { model_.Redo(); }

// ---- Cursor and selection

void TCustomEdit::MoveCursor(std::size_t position, bool mark) { model_.MoveCursor(position, mark); }

void TCustomEdit::setCursorPosition(int position) { MoveCursor(static_cast<std::size_t>(std::max(position, 0)), false); }

QString TCustomEdit::selectedText() const { return FromAnsi(SelectedBytes()); }

std::string TCustomEdit::SelectedBytes() const { return model_.SelectedText(); }

int TCustomEdit::selectionStart() const { return hasSelectedText() ? static_cast<int>(model_.SelectionStart()) : -1; }
int TCustomEdit::selectionEnd() const { return hasSelectedText() ? static_cast<int>(model_.SelectionEnd()) : -1; }
int TCustomEdit::selectionLength() const {
    return hasSelectedText() ? static_cast<int>(model_.SelectionEnd() - model_.SelectionStart()) : 0;
}

void TCustomEdit::setSelection(int start, int length) {
    const auto size = static_cast<long long>(model_.Size());
    const long long anchor = std::clamp<long long>(start, 0, size);
    const long long cursor = std::clamp<long long>(anchor + length, 0, size);
    model_.Select(static_cast<std::size_t>(anchor), static_cast<std::size_t>(cursor));
}

void TCustomEdit::selectAll() { model_.SelectAll(); }
void TCustomEdit::deselect() { model_.Select(model_.Cursor(), model_.Cursor()); }
void TCustomEdit::home(bool mark) { MoveCursor(0, mark); }
void TCustomEdit::end(bool mark) { MoveCursor(model_.Size(), mark); }

void TCustomEdit::cursorForward(bool mark, int steps) {
    std::size_t position = model_.Cursor();
    for (; steps > 0; --steps) position = model_.NextCharacter(position);
    for (; steps < 0; ++steps) position = model_.PreviousCharacter(position);
    MoveCursor(position, mark);
}

void TCustomEdit::cursorBackward(bool mark, int steps) { cursorForward(mark, -steps); }
void TCustomEdit::cursorWordForward(bool mark) { MoveCursor(model_.NextWord(model_.Cursor()), mark); }
void TCustomEdit::cursorWordBackward(bool mark) { MoveCursor(model_.PreviousWord(model_.Cursor()), mark); }

void TCustomEdit::SelectWordAt(std::size_t position) { model_.SelectWordAt(position); }

// ---- Clipboard

void TCustomEdit::CopyTo(QClipboard::Mode mode) const {
    if (!hasSelectedText()) return;
    // All of it, as the commands copy it on every key: the clipboard shares the field's text.
    if (model_.SelectionStart() == 0 && model_.SelectionEnd() == model_.Size())
        PutTextOnClipboard(model_.SharedText(), mode);
    else
        PutTextOnClipboard(std::make_shared<const std::string>(SelectedBytes()), mode);
}

void TCustomEdit::copy() const { CopyTo(QClipboard::Clipboard); }

// Where the window system has a primary selection (X11's), what is selected is in it.
void TCustomEdit::CopyToPrimarySelection() const {
    if (hasSelectedText() && QGuiApplication::clipboard()->supportsSelection()) CopyTo(QClipboard::Selection);
}

void TCustomEdit::cut() {
    if (!hasSelectedText()) return;
    copy();
    model_.RemoveSelection();
}

void TCustomEdit::paste() {
    if (auto pasted = AnsiTextOf(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)))
        model_.Paste(std::move(pasted->bytes), pasted->lacked);
}

// ---- Keys

namespace {

// Whether a key types its text, as a line edit decides it: printable characters, format
// characters such as the zero-width joiner, private-use characters and pairs of surrogates;
// not Ctrl with or without Shift, though AltGr (Ctrl+Alt) types.
bool IsTypedText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

// Whether the platform theme follows Windows' keyboard scheme, as Qt's default theme (offscreen)
// does; X11's, KDE's and GNOME's bind Ctrl+U to deleting the line, which Windows' leaves unbound.
bool WindowsKeyboardScheme() { return QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).isEmpty(); }

}  // namespace

void TCustomEdit::keyPressEvent(QKeyEvent* event) {
    Guarded([&] { ProcessKey(event); });
}

namespace {

// The keys a field takes itself, as Qt's key sequences name them on this platform, in the order
// they are tried: the one table both the keys' handling and the window's shortcuts go by.
constexpr QKeySequence::StandardKey kFieldKeys[] = {
    QKeySequence::MoveToNextChar,     QKeySequence::MoveToPreviousChar, QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar, QKeySequence::MoveToNextWord,     QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,     QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToStartOfBlock, QKeySequence::MoveToEndOfLine,    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectStartOfLine,  QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfLine,
    QKeySequence::SelectEndOfBlock,   QKeySequence::SelectAll,          QKeySequence::Copy,
    QKeySequence::Cut,                QKeySequence::Paste,              QKeySequence::Undo,
    QKeySequence::Redo,               QKeySequence::Delete,             QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,  QKeySequence::DeleteEndOfLine,    QKeySequence::DeleteCompleteLine,
};

std::optional<QKeySequence::StandardKey> FieldKeyOf(QKeyEvent* event) {
    for (const QKeySequence::StandardKey key : kFieldKeys)
        if (event == key) return key;
    return std::nullopt;
}

}  // namespace

void TCustomEdit::ProcessKey(QKeyEvent* event) {
    const bool rtl = TextDirection() == Qt::RightToLeft;
    const bool editable = !readOnly_;
    // As a line edit, an arrow steps from the cursor, selection or none.
    const auto forwardChar = [&](bool mark, bool right) { cursorForward(mark, right != rtl ? 1 : -1); };
    const auto forwardWord = [&](bool mark, bool right) {
        if (right != rtl) cursorWordForward(mark);
        else cursorWordBackward(mark);
    };
    // Off Windows' keyboard scheme, as on X11, KDE and GNOME, an arrow with a selection goes to
    // the selection's end on its side, as a line edit's does there.
    const auto arrowChar = [&](bool right) {
        if (hasSelectedText() && !WindowsKeyboardScheme())
            MoveCursor((right != rtl) ? model_.SelectionEnd() : model_.SelectionStart(), false);
        else
            forwardChar(false, right);
    };
    // What Ctrl+K and Ctrl+U take goes to the clipboard, as a line edit's puts it.
    const auto deleteSelected = [&](std::size_t from, std::size_t to) {
        model_.Select(from, to);
        copy();
        del();
    };
    bool handled = true;
    if (const auto key = FieldKeyOf(event)) {
        switch (*key) {
        case QKeySequence::MoveToNextChar: arrowChar(true); break;
        case QKeySequence::MoveToPreviousChar: arrowChar(false); break;
        case QKeySequence::SelectNextChar: forwardChar(true, true); break;
        case QKeySequence::SelectPreviousChar: forwardChar(true, false); break;
        case QKeySequence::MoveToNextWord: forwardWord(false, true); break;
        case QKeySequence::MoveToPreviousWord: forwardWord(false, false); break;
        case QKeySequence::SelectNextWord: forwardWord(true, true); break;
        case QKeySequence::SelectPreviousWord: forwardWord(true, false); break;
        case QKeySequence::MoveToStartOfLine:
        case QKeySequence::MoveToStartOfBlock: home(false); break;
        case QKeySequence::MoveToEndOfLine:
        case QKeySequence::MoveToEndOfBlock: end(false); break;
        case QKeySequence::SelectStartOfLine:
        case QKeySequence::SelectStartOfBlock: home(true); break;
        case QKeySequence::SelectEndOfLine:
        case QKeySequence::SelectEndOfBlock: end(true); break;
        case QKeySequence::SelectAll: selectAll(); break;
        case QKeySequence::Copy: copy(); break;
        // The user's edits; a read-only field takes the keys and does nothing with them.
        case QKeySequence::Cut: if (editable) cut(); break;
        case QKeySequence::Paste: if (editable) paste(); break;
        case QKeySequence::Undo: if (editable) undo(); break;
        case QKeySequence::Redo: if (editable) redo(); break;
        case QKeySequence::Delete: if (editable) del(); break;
        case QKeySequence::DeleteEndOfWord: if (editable) model_.DeleteWordForward(); break;
        case QKeySequence::DeleteStartOfWord: if (editable) model_.DeleteWordBackward(); break;
        case QKeySequence::DeleteEndOfLine: if (editable) deleteSelected(model_.Cursor(), model_.Size()); break;
        case QKeySequence::DeleteCompleteLine: if (editable) deleteSelected(0, model_.Size()); break;
        default: break;
        }
    } else if (event->key() == Qt::Key_Backspace && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // As Ctrl+Backspace, which a line edit makes of it too.
        if (editable) model_.DeleteWordBackward();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        if (editable) backspace();
    } else if (event->key() == Qt::Key_Direction_L || event->key() == Qt::Key_Direction_R) {
        handled = true;
    } else {
        handled = false;
        if (IsTypedText(event)) {
            const QString typed = event->text();
            handled = true;
            if (editable) {
                const TAnsiText ansi = ToAnsiText(typed);
                model_.Insert(ansi.bytes, ansi.lacked);
            }
        }
    }
    if (!handled) {
        event->ignore();
        return;
    }
    event->accept();
    // A selection made with the keys is the primary selection, as one made with the mouse.
    CopyToPrimarySelection();
    RestartBlinking();
}

// Keys a field uses itself are not the window's shortcuts while it has the focus.
bool TCustomEdit::IsKeyOfOurs(QKeyEvent* event) const {
    if (FieldKeyOf(event)) return true;
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Home || event->key() == Qt::Key_End) return true;
    return IsTypedText(event);
}

bool TCustomEdit::event(QEvent* event) {
    return GuardedOr<bool>(true, [&]() -> bool {
        if (event->type() == QEvent::ToolTip) {
            // Over a marked stretch, what is wrong there; elsewhere the field's own tooltip.
            auto* help = static_cast<QHelpEvent*>(event);
            const auto position = static_cast<std::size_t>(PositionAt(help->pos()));
            std::optional<TMark> mark = MarkAt(position);
            if (!mark && position > 0) mark = MarkAt(position - 1);
            if (mark) {
                QToolTip::showText(help->globalPos(), mark->note, this);
                return true;
            }
        }
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsKeyOfOurs(key)) {
                key->accept();
                return true;
            }
        }
        return QWidget::event(event);
    });
}

// ---- Input methods

// The input method sees a window of the text around the cursor, not all of it.
std::size_t TCustomEdit::ImWindowStart() const {
    const std::size_t cursor = model_.Cursor();
    return cursor > kImReach ? cursor - kImReach : 0;
}

void TCustomEdit::inputMethodEvent(QInputMethodEvent* event) {
    Guarded([&] {
        if (readOnly_) {
            event->ignore();
            return;
        }
        const bool hadPreedit = !preedit_.text.isEmpty();
        if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
            std::size_t from = model_.SelectionStart(), to = model_.SelectionEnd();
            const auto size = static_cast<long long>(model_.Size());
            if (event->replacementLength() > 0 || event->replacementStart() != 0) {
                const long long start = static_cast<long long>(model_.Cursor()) + event->replacementStart();
                from = static_cast<std::size_t>(std::clamp<long long>(start, 0, size));
                to = std::min(model_.Size(), from + static_cast<std::size_t>(std::max(event->replacementLength(), 0)));
            }
            if (from != model_.SelectionStart() || to != model_.SelectionEnd()) model_.Select(to, from);
            const TAnsiText ansi = ToAnsiText(event->commitString());
            model_.Insert(ansi.bytes, ansi.lacked);
        }
        preedit_ = {};
        preedit_.position = model_.Cursor();
        preedit_.text = event->preeditString();
        for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
            if (attribute.type == QInputMethodEvent::Cursor) {
                preedit_.cursor = attribute.start;
                cursorShown_ = attribute.length > 0;
            } else if (attribute.type == QInputMethodEvent::TextFormat) {
                const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
                if (format.isValid()) preedit_.formats.append({attribute.start, attribute.length, format});
            } else if (attribute.type == QInputMethodEvent::Selection && preedit_.text.isEmpty()) {
                // Its positions count from the start of the surrounding text it was given.
                const auto size = static_cast<long long>(model_.Size());
                const auto window = static_cast<long long>(ImWindowStart());
                const auto start = static_cast<std::size_t>(std::clamp<long long>(window + attribute.start, 0, size));
                const auto end = static_cast<std::size_t>(std::clamp<long long>(
                    window + static_cast<long long>(attribute.start) + attribute.length, 0, size));
                model_.Select(start, end);
            }
        }
        if (hadPreedit || !preedit_.text.isEmpty()) Invalidate();
        event->accept();
    });
}

QVariant TCustomEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    return GuardedOr<QVariant>(QVariant(), [&]() -> QVariant {
        // The input method sees a window of the text around the cursor, not all of it.
        const std::size_t cursor = model_.Cursor();
        const std::size_t from = ImWindowStart();
        const std::size_t to = std::min(model_.Size(), cursor + kImReach);
        const auto local = [&](std::size_t position) {
            return static_cast<int>(std::clamp(position, from, to) - from);
        };
        switch (query) {
        case Qt::ImEnabled: return !readOnly_;
        case Qt::ImCursorRectangle: return CursorRect();
        case Qt::ImAnchorRectangle: return CursorRect();
        case Qt::ImFont: return font();
        case Qt::ImCursorPosition: return local(cursor);
        case Qt::ImAnchorPosition: return local(model_.Anchor());
        case Qt::ImSurroundingText: return FromAnsi(std::string_view(model_.Text()).substr(from, to - from));
        case Qt::ImCurrentSelection: return selectedText();
        case Qt::ImMaximumTextLength: return QVariant();
        case Qt::ImHints: return QVariant(static_cast<int>(inputMethodHints()));
        case Qt::ImReadOnly: return readOnly_;
        default: return QWidget::inputMethodQuery(query);
        }
    });
}

// ---- What is in view

Qt::LayoutDirection TCustomEdit::TextDirection() const {
    if (directionKnown_) return direction_;
    // As a line edit: the first strong character decides, the widget when there is none.
    direction_ = layoutDirection();
    for (const char byte : model_.Text()) {
        const QChar::Direction d = CharOf(static_cast<unsigned char>(byte)).direction();
        if (d == QChar::DirL) {
            direction_ = Qt::LeftToRight;
            break;
        }
        if (d == QChar::DirR || d == QChar::DirAL) {
            direction_ = Qt::RightToLeft;
            break;
        }
    }
    directionKnown_ = true;
    return direction_;
}

void TCustomEdit::initStyleOption(QStyleOptionFrame* option) const {
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (readOnly_) option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// As a line edit centres its line: as tall as the font, or as the laid-out text where a
// fallback font makes it taller (Thai).
QRect TCustomEdit::LineRect(const TTextStretch* view) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(view ? static_cast<int>(view->Height()) : 0, metrics.height());
    const int top = r.y() + (r.height() - height + 1) / 2;
    return QRect(r.x() + kHorizontalMargin, top, r.width() - 2 * kHorizontalMargin, height);
}

void TCustomEdit::Invalidate() {
    view_.reset();
    update();
}

const TTextStretch& TCustomEdit::View() const {
    if (view_) return *view_;
    const QRect line = LineRect();
    const int width = line.width();
    const std::string& text = model_.Text();
    const std::size_t size = text.size();
    const std::size_t cursor = model_.Cursor();
    const Qt::LayoutDirection direction = TextDirection();
    const TTextStretch::Preedit* preedit = preedit_.text.isEmpty() ? nullptr : &preedit_;

    // One position of the text stays put on the screen (viewAnchor_ at viewAnchorX_), and the
    // stretch laid out reaches from it as far each way as the line needs; the line then scrolls
    // as a QLineEdit scrolls its own, counted from the stretch's left end.
    viewAnchor_ = std::min(viewAnchor_, size);
    const int average = std::max(1, fontMetrics().averageCharWidth());
    std::size_t reach = static_cast<std::size_t>(std::max(width, 0) / average) + 16;
    const std::size_t distance = cursor > viewAnchor_ ? cursor - viewAnchor_ : viewAnchor_ - cursor;
    if (distance > kFarApart * reach) {
        // Too far apart for both to be on the line, unless most of what lies between has no
        // width: rather than lay all of it out, the cursor comes in at the edge it goes
        // towards, where a line edit would show it.
        viewAnchorX_ = cursor > viewAnchor_ ? width - 1 : 0;
        viewAnchor_ = cursor;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::size_t back = std::max(reach, viewAnchor_ > cursor ? viewAnchor_ - cursor + 16 : 0);
        const std::size_t ahead = std::max(reach, cursor > viewAnchor_ ? cursor - viewAnchor_ + 16 : 0);
        std::size_t from = viewAnchor_ > back ? viewAnchor_ - back : 0;
        std::size_t to = std::min(size, viewAnchor_ + ahead);
        // Near an end of the text, the stretch takes the rest of it: laid out from the text's
        // ends, the glyphs sit exactly where a line edit's do.
        if (from <= kNearAnEnd) from = 0;
        if (size - to <= kNearAnEnd) to = size;
        view_.emplace(text, from, to, font(), direction, preedit);
        // Which end of the text each end of the stretch is, in the line's direction.
        const bool leftIsStart = direction == Qt::LeftToRight;
        const bool leftEndIsText = leftIsStart ? from == 0 : to == size;
        const bool rightEndIsText = leftIsStart ? to == size : from == 0;
        const int cix = static_cast<int>(std::lround(view_->X(cursor)));
        const int widthUsed = static_cast<int>(std::lround(view_->Width())) + 1;
        int hscroll = static_cast<int>(std::lround(view_->X(viewAnchor_))) - viewAnchorX_;
        if (leftEndIsText && rightEndIsText && widthUsed <= width)
            hscroll = direction == Qt::RightToLeft ? widthUsed - width + 1 : 0;
        else if (cix - hscroll >= width)
            hscroll = cix - width + 1;
        else if (cix - hscroll < 0 && hscroll < widthUsed)
            hscroll = cix;
        else if (rightEndIsText && widthUsed - hscroll < width)
            hscroll = widthUsed - width + 1;
        else if (leftEndIsText)
            hscroll = std::max(0, hscroll);
        viewOrigin_ = line.x() - hscroll;
        viewAnchor_ = cursor;
        viewAnchorX_ = cix - hscroll;
        const bool leftCovered = leftEndIsText || hscroll >= 0;
        const bool rightCovered = rightEndIsText || widthUsed - hscroll >= width;
        if ((leftCovered && rightCovered) || reach >= kLongestStretch) break;
        reach = std::min(reach * 4, kLongestStretch);
    }
    return *view_;
}

QRect TCustomEdit::CursorRect() const {
    const TTextStretch& view = View();
    const QRect line = LineRect(&view);
    const int x = static_cast<int>(std::lround(viewOrigin_ + view.X(model_.Cursor())));
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return QRect(x - width, line.y(), 2 * width + 1, line.height());
}

int TCustomEdit::PositionAt(QPoint point) const {
    const TTextStretch& view = View();
    const qreal x = point.x() - viewOrigin_;
    // Past an end of the stretch in view, where more text lies, the text that far on: as a line
    // edit finds it in its whole line, so that a drag past the edge goes as fast.
    const std::size_t size = model_.Size();
    const Qt::LayoutDirection direction = TextDirection();
    const bool leftIsStart = direction == Qt::LeftToRight;
    const bool moreLeft = leftIsStart ? view.From() > 0 : view.To() < size;
    const bool moreRight = leftIsStart ? view.To() < size : view.From() > 0;
    if (!((x < 0 && moreLeft) || (x > view.Width() && moreRight))) return static_cast<int>(view.PositionAt(x));
    const qreal distance = x < 0 ? -x : x - view.Width();
    const int average = std::max(1, fontMetrics().averageCharWidth());
    const std::size_t reach = std::min(kLongestStretch, static_cast<std::size_t>(distance / average) * 2 + 16);
    const bool towardStart = (x < 0) == leftIsStart;
    const std::size_t from = towardStart ? view.From() - std::min(view.From(), reach) : view.From();
    const std::size_t to = towardStart ? view.To() : std::min(size, view.To() + reach);
    const TTextStretch wider(model_.Text(), from, to, font(), direction, preedit_.text.isEmpty() ? nullptr : &preedit_);
    // Both stretches hold the view's first position, at the same place on the screen.
    const qreal origin = viewOrigin_ + view.X(view.From()) - wider.X(view.From());
    return static_cast<int>(wider.PositionAt(point.x() - origin));
}

void TCustomEdit::paintEvent(QPaintEvent*) {
    Guarded([&] {
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        painter.setClipRect(contents);
        const TTextStretch& view = View();
        const QRect line = LineRect(&view);
        const QFontMetrics metrics = fontMetrics();
        // A line edit rounds the line's ascent.
        const QPointF topLeft(viewOrigin_, line.y() - (std::round(view.Ascent()) - metrics.ascent()));
        painter.setPen(palette().text().color());
        const bool drawCursor = (cursorShown_ && !readOnly_) || dropPosition_.has_value();
        const int cursorWidth = drawCursor ? style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) : 0;
        if (model_.Size() == 0 && preedit_.text.isEmpty() && !placeholderText_.isEmpty()) {
            // As a line edit draws it: in the placeholder colour, cut short with an ellipsis.
            painter.setPen(palette().placeholderText().color());
            painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                             metrics.elidedText(placeholderText_, Qt::ElideRight, line.width()));
        }
        std::vector<std::pair<std::size_t, std::size_t>> marked;
        for (const TMark& mark : marks_) marked.emplace_back(mark.from, mark.to);
        const TTextMarks& lacked = model_.Marks();
        for (auto mark = FirstMarkEndingAfter(lacked, view.From()); mark != lacked.end() && mark->position < view.To(); ++mark)
            marked.emplace_back(mark->position, mark->End());
        view.Draw(&painter, topLeft, model_.SelectionStart(), model_.SelectionEnd(), palette(),
                  dropPosition_.value_or(model_.Cursor()), cursorWidth, marked);
    });
}

// ---- Placeholder and marks

void TCustomEdit::setPlaceholderText(const QString& text) {
    if (placeholderText_ == text) return;
    placeholderText_ = text;
    if (model_.Size() == 0) update();
}

void TCustomEdit::SetMarks(std::vector<TMark> marks) {
    if (marks.empty() && marks_.empty()) return;
    marks_ = std::move(marks);
    update();
}

std::optional<TCustomEdit::TMark> TCustomEdit::MarkAt(std::size_t position) const {
    for (const TMark& mark : marks_)
        if (position >= mark.from && position < mark.to) return mark;
    if (const TTextMark* lacked = MarkOver(model_.Marks(), position))
        return TMark{lacked->position, lacked->End(), LackedNote(*lacked, position)};
    return std::nullopt;
}

// ---- Cursor blinking

void TCustomEdit::ShowCursor(bool show) {
    if (cursorShown_ == show) return;
    cursorShown_ = show;
    update(CursorRect());
}

void TCustomEdit::RestartBlinking() {
    blinkTimer_.stop();
    if (!hasFocus() || readOnly_) {
        ShowCursor(false);
        return;
    }
    ShowCursor(true);
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime >= 2) blinkTimer_.start(flashTime / 2, this);
}

void TCustomEdit::timerEvent(QTimerEvent* event) {
    Guarded([&] {
        if (event->timerId() == blinkTimer_.timerId()) {
            ShowCursor(!cursorShown_);
        } else if (event->timerId() == tripleClickTimer_.timerId()) {
            tripleClickTimer_.stop();
        } else {
            QWidget::timerEvent(event);
        }
    });
}

// ---- Focus and state

void TCustomEdit::focusInEvent(QFocusEvent* event) {
    Guarded([&] {
        const Qt::FocusReason reason = event->reason();
        // A field reached by the keyboard is ready to be typed over, as a line edit is.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
            !hasSelectedText())
            selectAll();
        RestartBlinking();
        update();
    });
}

void TCustomEdit::focusOutEvent(QFocusEvent* event) {
    Guarded([&] {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) deselect();
        blinkTimer_.stop();
        ShowCursor(false);
        update();
    });
}

void TCustomEdit::changeEvent(QEvent* event) {
    Guarded([&] {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
            directionKnown_ = false;
            Invalidate();
            break;
        case QEvent::ActivationChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
            update();
            break;
        default:
            break;
        }
        QWidget::changeEvent(event);
    });
}

void TCustomEdit::resizeEvent(QResizeEvent* event) {
    Guarded([&] {
        Invalidate();
        QWidget::resizeEvent(event);
    });
}

QSize TCustomEdit::sizeHint() const {
    return GuardedOr<QSize>(QSize(), [&]() -> QSize {
        ensurePolished();
        const QFontMetrics metrics(font());
        const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        const int height = std::max(metrics.height(), std::max(14, iconSize - 2)) + 2 * kVerticalMargin;
        const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
    });
}

QSize TCustomEdit::minimumSizeHint() const {
    return GuardedOr<QSize>(QSize(), [&]() -> QSize {
        ensurePolished();
        const QFontMetrics metrics = fontMetrics();
        const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
        const int width = metrics.maxWidth();
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
    });
}

// ---- Notifications

// What a screen reader is told a change took away. Its length is what it hears, so the text
// goes whole; converted only while one listens.
void TCustomEdit::TextWillChange(std::size_t from, std::size_t to, std::size_t inserted) {
    // A large paste or drop, or any change to a huge text, with all the commands then do.
    // The program's own writes follow such a change, or are a moment's copy.
    const bool largeEdit = !writing_ && std::max(to - from, inserted) >= kBusyChange;
    if (largeEdit || model_.Size() - (to - from) + inserted >= kBusyText) ShowBusyUntilIdle();
    removedForScreenReaders_.clear();
    if (QAccessible::isActive() && from < to)
        removedForScreenReaders_ = FromAnsi(std::string_view(model_.Text()).substr(from, to - from));
}

void TCustomEdit::TextChanged(std::size_t position, std::size_t removed, std::size_t inserted) {
    // As a line edit keeps its scroll, what comes before the change stays where it is on the
    // screen, and text put in at the view's first position goes after it, into view. A change
    // out of view leaves what is in view where it is.
    const std::size_t to = position + removed;
    if (viewAnchor_ > position && view_ && view_->Holds(position) && view_->Holds(viewAnchor_)) {
        viewAnchorX_ -= static_cast<int>(std::lround(view_->X(viewAnchor_)) - std::lround(view_->X(position)));
        viewAnchor_ = position;
    } else if (viewAnchor_ > to || (viewAnchor_ == to && removed > 0)) {
        viewAnchor_ = viewAnchor_ - removed + inserted;
    } else if (viewAnchor_ > position) {
        viewAnchor_ = position;
    }
    directionKnown_ = false;
    Invalidate();
    // The commands that follow the text first: should telling a screen reader fail, the
    // window's outputs still agree with the field.
    emit textChanged();
    if (!QAccessible::isActive()) return;
    const QString removedText = std::move(removedForScreenReaders_);
    const QString added = FromAnsi(std::string_view(model_.Text()).substr(position, inserted));
    const int at = static_cast<int>(position);
    if (!removedText.isEmpty() && !added.isEmpty()) {
        QAccessibleTextUpdateEvent event(this, at, removedText, added);
        QAccessible::updateAccessibility(&event);
    } else if (!removedText.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, removedText);
        QAccessible::updateAccessibility(&event);
    } else if (!added.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, added);
        QAccessible::updateAccessibility(&event);
    }
}

void TCustomEdit::CursorChanged(std::size_t oldCursor, std::size_t oldAnchor) {
    const std::size_t cursor = model_.Cursor();
    if (cursor != oldCursor || model_.Anchor() != oldAnchor) Invalidate();
    if (cursor != oldCursor && QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, static_cast<int>(cursor));
        QAccessible::updateAccessibility(&event);
    }
    const bool hadSelection = oldCursor != oldAnchor;
    if ((hadSelection || hasSelectedText()) && (cursor != oldCursor || model_.Anchor() != oldAnchor) &&
        QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(this, selectionStart(), selectionEnd());
        QAccessible::updateAccessibility(&event);
    }
    if (cursor != oldCursor) RestartBlinking();
}

// ---- Mouse

void TCustomEdit::mousePressEvent(QMouseEvent* event) {
    Guarded([&] {
        const QPoint point = event->position().toPoint();
        if (event->button() == Qt::MiddleButton) {
            // X11's primary selection goes in where the middle button is pressed.
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!readOnly_ && clipboard->supportsSelection()) {
                if (auto pasted = AnsiTextOf(clipboard->mimeData(QClipboard::Selection))) {
                    MoveCursor(static_cast<std::size_t>(PositionAt(point)), false);
                    model_.Paste(std::move(pasted->bytes), pasted->lacked);
                }
            }
            event->accept();
            return;
        }
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        pressPoint_ = point;
        wordsFrom_.reset();
        const std::size_t position = static_cast<std::size_t>(PositionAt(point));
        if (tripleClickTimer_.isActive() &&
            (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
            selectAll();
            tripleClickTimer_.stop();
            selecting_ = false;
            return;
        }
        const bool mark = event->modifiers() & Qt::ShiftModifier;
        const std::size_t start = model_.SelectionStart(), end = model_.SelectionEnd();
        mayDrag_ = !mark && hasSelectedText() && position >= start && position < end;
        if (!mayDrag_) MoveCursor(position, mark);
        selecting_ = !mayDrag_;
        event->accept();
    });
}

void TCustomEdit::mouseMoveEvent(QMouseEvent* event) {
    Guarded([&] {
        if (!(event->buttons() & Qt::LeftButton)) return;
        const QPoint point = event->position().toPoint();
        if (mayDrag_) {
            if ((point - pressPoint_).manhattanLength() > QApplication::startDragDistance()) {
                mayDrag_ = false;
                StartDrag();
            }
            return;
        }
        const auto position = static_cast<std::size_t>(PositionAt(point));
        if (wordsFrom_)
            model_.SelectWordsTo(wordsFrom_->first, wordsFrom_->second, position);
        else if (selecting_)
            MoveCursor(position, true);
    });
}

void TCustomEdit::mouseReleaseEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton) return;
        if (mayDrag_) {
            // A click inside the selection that did not become a drag places the cursor.
            mayDrag_ = false;
            MoveCursor(static_cast<std::size_t>(PositionAt(event->position().toPoint())), false);
        }
        selecting_ = false;
        wordsFrom_.reset();
        CopyToPrimarySelection();
    });
}

void TCustomEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    Guarded([&] {
        if (event->button() != Qt::LeftButton) return;
        SelectWordAt(static_cast<std::size_t>(PositionAt(event->position().toPoint())));
        wordsFrom_.emplace(model_.SelectionStart(), model_.SelectionEnd());
        selecting_ = false;
        mayDrag_ = false;
        tripleClickPoint_ = event->position().toPoint();
        tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
        CopyToPrimarySelection();
    });
}

// ---- Drag and drop

void TCustomEdit::StartDrag() {
    const std::size_t start = model_.SelectionStart(), end = model_.SelectionEnd();
    const std::string bytes = SelectedBytes();
    QPointer<TCustomEdit> self(this);
    auto* drag = new QDrag(this);
    drag->setMimeData(NewTextMimeData(std::make_shared<const std::string>(bytes)));
    const Qt::DropAction action = drag->exec(readOnly_ ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction);
    if (!self) return;
    // Moved elsewhere: the text leaves this field. Moved within it, the drop has done that.
    if (action == Qt::MoveAction && !readOnly_ && drag->target() != this && end <= model_.Size() &&
        model_.Text().compare(start, end - start, bytes) == 0) {
        model_.Select(end, start);
        model_.RemoveSelection();
    }
}

void TCustomEdit::dragEnterEvent(QDragEnterEvent* event) {
    Guarded([&] {
        if (!readOnly_ && OffersText(event->mimeData())) event->acceptProposedAction();
    });
}

void TCustomEdit::dragMoveEvent(QDragMoveEvent* event) {
    Guarded([&] {
        if (readOnly_ || !OffersText(event->mimeData())) {
            event->ignore();
            return;
        }
        dropPosition_ = static_cast<std::size_t>(PositionAt(event->position().toPoint()));
        event->acceptProposedAction();
        update();
    });
}

void TCustomEdit::dragLeaveEvent(QDragLeaveEvent*) {
    Guarded([&] {
        dropPosition_.reset();
        update();
    });
}

void TCustomEdit::dropEvent(QDropEvent* event) {
    Guarded([&] {
        dropPosition_.reset();
        const auto dropped = AnsiTextOf(event->mimeData());
        if (readOnly_ || !dropped) {
            event->ignore();
            return;
        }
        const std::size_t position = static_cast<std::size_t>(PositionAt(event->position().toPoint()));
        const std::size_t start = model_.SelectionStart(), end = model_.SelectionEnd();
        const bool withinSelf = event->source() == this;
        if (withinSelf && position >= start && position <= end) {
            event->ignore();
            update();
            return;
        }
        if (withinSelf && event->dropAction() == Qt::MoveAction) {
            // A move within the field is one step: undone, the text is back in its old place.
            model_.MoveText(start, end, position);
        } else {
            MoveCursor(position, false);
            model_.Paste(dropped->bytes, dropped->lacked);
            model_.Select(position, position + dropped->bytes.size());
        }
        event->acceptProposedAction();
    });
}

// ---- Context menu

QMenu* TCustomEdit::createStandardContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [&](const QString& text, const char* name, bool enabled, QKeySequence::StandardKey key,
                         void (TCustomEdit::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [this, slot] { Guarded([&] { (this->*slot)(); }); });
        return action;
    };
    const bool editable = !readOnly_;
    if (editable) {
        add(LineEditText("&Undo"), "edit-undo", isUndoAvailable(), QKeySequence::Undo, &TCustomEdit::undo);
        add(LineEditText("&Redo"), "edit-redo", isRedoAvailable(), QKeySequence::Redo, &TCustomEdit::redo);
        menu->addSeparator();
        add(LineEditText("Cu&t"), "edit-cut", hasSelectedText(), QKeySequence::Cut, &TCustomEdit::cut);
    }
    QAction* copyAction = menu->addAction(LineEditText("&Copy"));
    copyAction->setObjectName(QStringLiteral("edit-copy"));
    copyAction->setEnabled(hasSelectedText());
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, [this] { Guarded([this] { this->copy(); }); });
    if (editable) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        add(LineEditText("&Paste"), "edit-paste", OffersText(offered), QKeySequence::Paste, &TCustomEdit::paste);
        add(LineEditText("Delete"), "edit-delete", hasSelectedText(), QKeySequence::UnknownKey, &TCustomEdit::del);
    }
    if (!menu->isEmpty()) menu->addSeparator();
    add(LineEditText("Select All"), "select-all", model_.Size() != 0 && selectionLength() != static_cast<int>(model_.Size()),
        QKeySequence::SelectAll, &TCustomEdit::selectAll);
    return menu;
}

void TCustomEdit::contextMenuEvent(QContextMenuEvent* event) {
    Guarded([&] {
        // The field may be gone when the menu's loop returns, and its menu with it.
        QPointer<QMenu> menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->exec(event->globalPos());
        delete menu.data();
    });
}
