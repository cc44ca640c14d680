#include "Edit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>
#include <memory>

#include "AnsiText.h"
#include "Clipboard.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // Qt's default limit of 32767 characters would silently cut long pastes.
    setMaxLength(std::numeric_limits<int>::max());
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
    QLineEdit::focusInEvent(event);
    // The window coming back to the front, or a menu closing, is no move between controls.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FireEvent(OnEnter, this);
}

void TEdit::CutToClipboard() {
    if (isReadOnly() || !hasSelectedText()) return;
    CopyToClipboard();
    del();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
    } else if (event->matches(QKeySequence::Cut)) {
        CutToClipboard();
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name != QLatin1String("edit-copy") && name != QLatin1String("edit-cut")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (name == QLatin1String("edit-copy"))
            connect(action, &QAction::triggered, this, [this] { CopyToClipboard(); });
        else
            connect(action, &QAction::triggered, this, [this] { CutToClipboard(); });
    }
    menu->exec(event->globalPos());
}
