/*
 * A field that compares before it writes, reports changes and focus as events, and can show where
 * its bytes stop being UTF-8. Each textChanged leads first to the marks, then to OnChange. Code
 * entered from Qt runs under Guarded.
 */
#include "Edit.h"

#include <QFocusEvent>
#include <optional>
#include <string_view>

#include "Guard.h"
#include "Utf8Fault.h"

TEdit::TEdit(QWidget* parent) : TCustomEdit(parent) {
    // The marks first, so that a handler of OnChange finds them as the text stands.
    connect(this, &TCustomEdit::textChanged, this, [this] { Guarded([this] { MarkWhereUtf8Stops(); }); });
    // Qt calls slots in the order they were connected, so this connection has to stay second.
    connect(this, &TCustomEdit::textChanged, this, [this] { FireEvent(OnChange, this); });
}

void TEdit::SetDecodedInto(TEdit* field) {
    decodedInto_ = field;
    MarkWhereUtf8Stops();
}

void TEdit::MarkWhereUtf8Stops() {
    if (!decodedInto_) return;
    const std::optional<TUtf8Fault> fault = FirstUtf8Fault(Bytes());
    if (!fault) {
        SetMarks({});
        decodedInto_->setPlaceholderText(QString());
        return;
    }
    // Positions count from 0, the note from 1: a fault at position 4 on byte 0xE2 reads "byte 5
    // (E2)" and marks [4, 5).
    const auto byte = static_cast<unsigned char>(Bytes()[fault->position]);
    const QString hex = QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    const QString where = tr("byte %1 (%2)").arg(fault->position + 1).arg(hex);
    const QString note = fault->continuations == 1 ? tr("%1 is not followed by a continuation byte").arg(where)
                                                   : tr("%1 is not followed by two continuation bytes").arg(where);
    SetMarks({{fault->position, fault->position + 1, note}});
    decodedInto_->setPlaceholderText(tr("Not UTF-8: %1").arg(note));
}

void TEdit::SetText(const std::string& text) {
    const std::string_view written(text.c_str());
    // Writing the text already held stops here, so a handler of OnChange may write it back without
    // setting off another change.
    if (Bytes() == written) return;
    SetBytes(written);
}

void TEdit::SetText(std::string&& text) {
    // The cut comes before the comparison, or "ab", a zero byte and "cd" would differ from a held
    // "ab".
    const std::size_t end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    if (Bytes() == text) return;
    TakeBytes(std::move(text));
}

void TEdit::SelectAll() { selectAll(); }

void TEdit::CopyToClipboard() { copy(); }

// Names match exactly, case included. The pointer leads into this object and is good only as long
// as the field lives.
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
        // Any other reason fires the event, a focus set by the program included.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) FireEvent(OnEnter, this);
    });
}
