#include "Edit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <limits>

#include "AnsiText.h"
#include "Clipboard.h"
#include "Guard.h"
#include "Shaping.h"

namespace {

// Cuts the wire from an action of Qt's standard menu to the edit's slot, and tells whether
// there was one. Qt 6.4 wires its menu by signature; later versions may do it by member.
template <class Slot>
bool Unwire(QAction* action, QLineEdit* edit, Slot slot, const char* slotSignature) {
    return QObject::disconnect(action, &QAction::triggered, edit, slot) ||
           QObject::disconnect(action, SIGNAL(triggered()), edit, slotSignature);
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt's default limit of 32767 characters would silently cut long pastes.
    setMaxLength(std::numeric_limits<int>::max());
    ShapeOnlyWhereTextNeedsIt(this);
    connect(this, &QLineEdit::textChanged, this, [this] { FireEvent(OnChange, this); });
}

std::string TEdit::Text() const { return ToAnsi(text()); }

void TEdit::SetText(const std::string& text) {
    if (Text() == text) return;
    setText(FromAnsi(std::string_view(text.c_str())));
}

// Same selection and cursor as selectAll(), at a fraction of its cost on long texts.
void TEdit::SelectAll() { setSelection(0, static_cast<int>(text().size())); }

void TEdit::CopyToClipboard() {
    const QString selection = selectedText();
    if (selection.isEmpty()) return;
    PutTextOnClipboard(selection, ToAnsi(selection));
}

TNotifyEvent* TEdit::FindEvent(std::string_view name) {
    if (name == "OnChange") return &OnChange;
    if (name == "OnEnter") return &OnEnter;
    return nullptr;
}

void TEdit::focusInEvent(QFocusEvent* event) {
    Guarded([&] {
        QLineEdit::focusInEvent(event);
        // The window coming back to the front, or a menu closing, is no move between controls.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FireEvent(OnEnter, this);
    });
}

void TEdit::CutToClipboard() {
    if (isReadOnly() || !hasSelectedText()) return;
    CopyToClipboard();
    del();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    Guarded([&] {
        if (event->matches(QKeySequence::Copy)) {
            event->accept();
            CopyToClipboard();
        } else if (event->matches(QKeySequence::Cut)) {
            event->accept();
            CutToClipboard();
        } else {
            QLineEdit::keyPressEvent(event);
        }
    });
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    Guarded([&] {
        // The edit may be gone when the menu's loop returns, and its menu with it.
        QPointer<QMenu> menu = createStandardContextMenu();
        // Qt's own Copy and Cut put only the Unicode text on the clipboard. Its menu names its
        // actions by nothing Qt promises, so take over the ones it wired to copy() and cut().
        for (QAction* action : menu->actions()) {
            if (Unwire(action, this, &QLineEdit::copy, SLOT(copy())))
                connect(action, &QAction::triggered, this, [this] { Guarded([this] { CopyToClipboard(); }); });
            else if (Unwire(action, this, &QLineEdit::cut, SLOT(cut())))
                connect(action, &QAction::triggered, this, [this] { Guarded([this] { CutToClipboard(); }); });
        }
        menu->exec(event->globalPos());
        delete menu.data();
    });
}
