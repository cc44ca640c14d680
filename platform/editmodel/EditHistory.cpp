#include "EditHistory.h"

#include <utility>

// Typing goes on where the last typed text ended; Backspace takes the byte before where the last
// one took its own; Delete takes the one now at the place where the last one took its own.
bool TEditHistory::Joins(const TEditStep& step, TEditKind kind) const {
    if (!joinable_ || kind == TEditKind::kOther || done_ == 0 || done_ != steps_.size()) return false;
    const Entry& last = steps_.back();
    if (last.kind != kind) return false;
    switch (kind) {
    case TEditKind::kTyped:
        return step.removed.empty() && last.step.position + last.step.inserted.size() == step.position;
    case TEditKind::kBackspace:
        return step.inserted.empty() && last.step.inserted.empty() && step.position + step.removed.size() == last.step.position;
    case TEditKind::kDelete:
        return step.inserted.empty() && last.step.inserted.empty() && step.position == last.step.position;
    case TEditKind::kOther:
        break;
    }
    return false;
}

TEditHistory::Pending TEditHistory::Prepare(TEditStep step, TEditKind kind) {
    Pending pending;
    pending.kind_ = kind;
    pending.joins_ = Joins(step, kind);
    if (pending.joins_) {
        // The joined step is built here whole, so that Commit only swaps it in.
        const TEditStep& last = steps_.back().step;
        TEditStep joined = last;
        switch (kind) {
        case TEditKind::kTyped: joined.inserted += step.inserted; break;
        case TEditKind::kBackspace:
            joined.removed.insert(0, step.removed);
            joined.position = step.position;
            break;
        case TEditKind::kDelete: joined.removed += step.removed; break;
        case TEditKind::kOther: break;
        }
        pending.step_ = std::move(joined);
    } else {
        pending.step_ = std::move(step);
        steps_.reserve(done_ + 1);
    }
    return pending;
}

void TEditHistory::Commit(Pending&& pending) noexcept {
    if (pending.joins_) {
        held_ -= Size(steps_.back().step);
        held_ += Size(pending.step_);
        steps_.back().step = std::move(pending.step_);
    } else {
        while (steps_.size() > done_) {
            held_ -= Size(steps_.back().step);
            steps_.pop_back();
        }
        held_ += Size(pending.step_);
        // Room for it was reserved by Prepare, so this allocates nothing.
        steps_.push_back({std::move(pending.step_), pending.kind_});
        done_ = steps_.size();
    }
    joinable_ = true;
    KeepWithinBudget();
}

void TEditHistory::KeepWithinBudget() noexcept {
    std::size_t dropped = 0;
    std::size_t held = held_;
    while (held > budget_ && steps_.size() - dropped > 1 && dropped < done_) {
        held -= Size(steps_[dropped].step);
        ++dropped;
    }
    if (dropped == 0) return;
    // Moving the steps that stay allocates nothing.
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
    done_ -= dropped;
    held_ = held;
}

void TEditHistory::Clear() noexcept {
    steps_.clear();
    done_ = 0;
    held_ = 0;
    joinable_ = false;
}

void TEditHistory::Undone() noexcept {
    --done_;
    joinable_ = false;
}

void TEditHistory::Redone() noexcept {
    ++done_;
    joinable_ = false;
}
