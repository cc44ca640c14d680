/*
 * Turns the base edit's text changes and focus arrivals into the program's OnChange and OnEnter
 * events, which FindEvent looks up by name, giving null for other names.
 */
#include "Edit.h"

#include <QFocusEvent>
#include <string_view>

#include "Guard.h"

TEdit::TEdit(QWidget* parent) : TCustomEdit(parent) {
    connect(this, &TCustomEdit::textChanged, this, [this] { FireEvent(OnChange, this); });
}

void TEdit::SetText(const std::string& text) {
    const std::string_view written(text.c_str());
    // Returning here keeps the cursor, selection and undo history, which SetBytes would drop even
    // for equal text, and fires no OnChange.
    if (Bytes() == written) return;
    SetBytes(written);
}

void TEdit::SelectAll() { selectAll(); }

void TEdit::CopyToClipboard() { copy(); }

TNotifyEvent* TEdit::FindEvent(std::string_view name) {
    if (name == "OnChange") return &OnChange;
    if (name == "OnEnter") return &OnEnter;
    return nullptr;
}

void TEdit::focusInEvent(QFocusEvent* event) {
    Guarded([&] {
        TCustomEdit::focusInEvent(event);
        // The window coming back to the front, or a menu closing, is no move between controls.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FireEvent(OnEnter, this);
    });
}
