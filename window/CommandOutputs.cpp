#include "CommandOutputs.h"

#include <exception>

#include "Clipboard.h"

TCommandOutputs::TCommandOutputs(std::initializer_list<TEdit*> fields, TClipboardToo clipboard)
    : fields_(fields), clipboard_(clipboard), exceptionsAtStart_(std::uncaught_exceptions()) {}

TCommandOutputs::~TCommandOutputs() {
    if (std::uncaught_exceptions() == exceptionsAtStart_) return;
    for (TEdit* field : fields_) {
        try {
            field->SetText("");
        } catch (...) {
            // Emptying a field frees its text; only what it tells a screen reader can fail, and
            // then the field is left as it stands.
        }
    }
    if (clipboard_ == kAndTheClipboard) Clipboard()->Clear();
}
