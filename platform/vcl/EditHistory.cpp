/*
 * Keeps the steps in one list split at done_: those before it can be undone, later ones redone
 * until Record cuts them off.
 */
#include "EditHistory.h"

void TEditHistory::Record(TEditStep step, bool typed) {
    steps_.resize(done_);
    TEditStep* last = steps_.empty() ? nullptr : &steps_.back();
    // After "ab" typed at 3, a character typed at 5 joins that step, since 3 + 2 = 5.
    if (typed && typing_ && last && step.removed.empty() && last->position + last->inserted.size() == step.position) {
        last->inserted += step.inserted;
    } else {
        steps_.push_back(std::move(step));
    }
    done_ = steps_.size();
    typing_ = typed;
}

void TEditHistory::Clear() {
    steps_.clear();
    done_ = 0;
    typing_ = false;
}

const TEditStep& TEditHistory::Undo() {
    typing_ = false;
    return steps_[--done_];
}

const TEditStep& TEditHistory::Redo() {
    typing_ = false;
    return steps_[done_++];
}
