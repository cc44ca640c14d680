#pragma once

#include <array>

#include "Edit.h"

// The fields a command writes, for as long as it runs. Should the command end by an exception
// (memory running out part way through a 100 MB text), they are emptied, and the clipboard
// given up when it holds what the program put there: the outputs never show a mixture of the
// new conversion and the one of a text that is gone. The exception goes on to the loop.
class TCommandOutputs {
public:
    enum TClipboardToo { kFieldsOnly, kAndTheClipboard };

    // At most two fields: nothing is allocated for it on a keystroke's way.
    TCommandOutputs(TEdit* field, TEdit* other, TClipboardToo clipboard);
    explicit TCommandOutputs(TEdit* field) : TCommandOutputs(field, nullptr, kFieldsOnly) {}
    ~TCommandOutputs();

    TCommandOutputs(const TCommandOutputs&) = delete;
    TCommandOutputs& operator=(const TCommandOutputs&) = delete;

private:
    std::array<TEdit*, 2> fields_;
    TClipboardToo clipboard_;
    int exceptionsAtStart_;
};
