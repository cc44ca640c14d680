#include "CommandOutputs.h"

#include <exception>

#include "Clipboard.h"

TCommandOutputs::TCommandOutputs(TEdit* field, TEdit* other, TClipboardToo clipboard)
    : fields_{field, other}, clipboard_(clipboard), exceptionsAtStart_(std::uncaught_exceptions()) {}

TCommandOutputs::~TCommandOutputs() {
    if (std::uncaught_exceptions() == exceptionsAtStart_) return;
    for (TEdit* field : fields_) {
        if (!field) continue;
        try {
            field->SetText("");
        } catch (...) {
            // Emptying a field frees its text; only what it tells a screen reader can fail, and
            // then the field is left as it stands.
        }
    }
    if (clipboard_ == kAndTheClipboard) Clipboard()->Clear();
}
