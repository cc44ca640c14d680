#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One change of a field's text: at `position`, the bytes `removed` gave way to `inserted`, with
// the cursor and the selection's other end where they were before.
struct TEditStep {
    std::size_t position = 0;
    std::string removed;
    std::string inserted;
    std::size_t cursorBefore = 0;
    std::size_t anchorBefore = 0;
};

// The undo and redo history of a field. Characters typed one after another make one step, as
// in a line edit; any other change, or a move of the cursor between them, starts a new one.
class TEditHistory {
public:
    void Record(TEditStep step, bool typed);
    // The cursor moved by other means than typing: the next character typed starts a new step.
    void Seal() { typing_ = false; }
    void Clear();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step to take back or to make again; only when CanUndo or CanRedo says there is one.
    const TEditStep& Undo();
    const TEditStep& Redo();

private:
    std::vector<TEditStep> steps_;
    std::size_t done_ = 0;
    bool typing_ = false;
};
