#include "EditHistory.h"

#include <algorithm>
#include <utility>

namespace {

using enum TEditCommand;

// A run of the same kind that carries on where `last` left off becomes part of it.
bool Continues(const TEditRun& last, const TEditRun& run) {
    if (last.type != run.type) return false;
    switch (run.type) {
    case kInsert: return last.position + last.text.size() == run.position;
    case kRemove: return run.position + run.text.size() == last.position;
    case kDelete: return run.position == last.position;
    default: return false;
    }
}

// The marks of `run`'s text join those of `last`'s, in the order their texts join.
void JoinMarks(TTextMarks& front, const TTextMarks& back, std::size_t frontLength) {
    for (const TTextMark& mark : back) front.push_back({frontLength + mark.position, mark.was});
}

void Join(TEditRun& last, const TEditRun& run) {
    if (run.type == kRemove) {
        TTextMarks marks = run.marks;
        JoinMarks(marks, last.marks, run.text.size());
        last.marks = std::move(marks);
        last.text.insert(0, run.text);
        last.position = run.position;
    } else {
        JoinMarks(last.marks, run.marks, last.text.size());
        last.text += run.text;
    }
}

std::size_t MarksSize(const TTextMarks& marks) {
    std::size_t size = marks.size() * sizeof(TTextMark);
    for (const TTextMark& mark : marks) size += mark.was.size() * sizeof(char16_t);
    return size;
}

}  // namespace

std::size_t TEditHistory::Size(const TEditRun& run) {
    return sizeof(TEditRun) + run.text.size() + run.moved.size() + MarksSize(run.marks) + MarksSize(run.movedMarks);
}

TEditHistory::Pending TEditHistory::Prepare(std::vector<TEditRun> runs, bool separateBefore, bool separateAfter,
                                            std::size_t cursor, std::size_t anchor) {
    Pending pending;
    pending.keep_ = done_;
    pending.separateAfter_ = separateAfter;
    bool separator = separator_ || separateBefore;
    std::vector<TEditRun> tail;
    tail.reserve(runs.size() + 1);
    for (TEditRun& run : runs) {
        const TEditRun* last = !tail.empty() ? &tail.back() : (pending.keep_ > 0 ? &runs_[pending.keep_ - 1] : nullptr);
        if (separator && last && last->type != kSeparator) {
            // Where a redo puts the cursor: where a line edit's was as it recorded the run's
            // first command, which for typing is already past the first character.
            TEditRun mark;
            switch (run.type) {
            case kInsert: mark.cursor = mark.anchor = run.position + 1; break;
            case kRemove:
            case kDelete: mark.cursor = mark.anchor = run.position; break;
            // The selection about to be taken, wherever the step that made it left the model.
            case kSetSelection:
                mark.cursor = run.cursor;
                mark.anchor = run.anchor;
                break;
            default:
                mark.cursor = cursor;
                mark.anchor = anchor;
                break;
            }
            tail.push_back(std::move(mark));
            last = &tail.back();
        }
        separator = false;
        if (last && Continues(*last, run)) {
            if (tail.empty()) {
                // The history's last run grows: built whole here, swapped in by Commit.
                tail.push_back(runs_[--pending.keep_]);
            }
            Join(tail.back(), run);
        } else {
            tail.push_back(std::move(run));
        }
    }
    // Grown as push_back would grow it: a reserve of just enough would move every run each time.
    const std::size_t needed = pending.keep_ + tail.size();
    if (needed > runs_.capacity()) runs_.reserve(std::max(needed, 2 * runs_.capacity()));
    pending.tail_ = std::move(tail);
    return pending;
}

void TEditHistory::Commit(Pending&& pending) noexcept {
    while (runs_.size() > pending.keep_) {
        held_ -= Size(runs_.back());
        runs_.pop_back();
    }
    // Room for these was reserved by Prepare, so this allocates nothing.
    for (TEditRun& run : pending.tail_) {
        held_ += Size(run);
        runs_.push_back(std::move(run));
    }
    done_ = runs_.size();
    separator_ = pending.separateAfter_;
    KeepWithinBudget();
}

std::size_t TEditHistory::UndoFrom() const {
    std::size_t i = done_;
    while (i > 0) {
        const TEditRun& run = runs_[--i];
        if (run.type == kSeparator || i == 0) continue;
        const TEditRun& next = runs_[i - 1];
        if (next.type != run.type && next.type < kRemoveSelection && (run.type < kRemoveSelection || next.type == kSeparator))
            break;
    }
    return i;
}

std::size_t TEditHistory::RedoTo() const {
    std::size_t i = done_;
    while (i < runs_.size()) {
        const TEditRun& run = runs_[i++];
        if (i == runs_.size()) break;
        const TEditRun& next = runs_[i];
        if (next.type != run.type && run.type < kRemoveSelection && next.type != kSeparator &&
            (next.type < kRemoveSelection || run.type == kSeparator))
            break;
    }
    return i;
}

void TEditHistory::KeepWithinBudget() noexcept {
    if (held_ <= budget_) return;
    std::size_t dropped = 0;
    std::size_t held = held_;
    while (held > budget_ / 4 * 3 && runs_.size() - dropped > 1 && dropped < done_) {
        held -= Size(runs_[dropped]);
        ++dropped;
    }
    if (dropped == 0) return;
    // Moving the runs that stay allocates nothing.
    runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(dropped));
    done_ -= dropped;
    held_ = held;
}

void TEditHistory::Clear() noexcept {
    runs_.clear();
    done_ = 0;
    held_ = 0;
    separator_ = false;
}
