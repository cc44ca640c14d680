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

// What made a change, which decides whether it joins the step before it, as in a line edit:
// characters typed one after another make one step, and so does a run of Backspace or of Delete.
enum class TEditKind { kTyped, kBackspace, kDelete, kOther };

// The undo and redo history of a field, within a memory budget: past it, the oldest steps go
// first, though the newest always stays. A change is recorded in two phases, so that the text and
// its history change together or not at all: Prepare does everything that allocates, and Commit,
// which cannot fail, makes it part of the history.
class TEditHistory {
public:
    // What Prepare made ready, for Commit alone.
    class Pending {
        friend class TEditHistory;
        TEditStep step_;
        TEditKind kind_ = TEditKind::kOther;
        bool joins_ = false;
    };

    explicit TEditHistory(std::size_t budget = kDefaultBudget) : budget_(budget) {}

    Pending Prepare(TEditStep step, TEditKind kind);
    void Commit(Pending&& pending) noexcept;

    // The cursor moved by other means than the change itself: the next change starts a new step.
    void Seal() noexcept { joinable_ = false; }
    void Clear() noexcept;

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The step Undo or Redo would take back or make again; only when CanUndo or CanRedo says
    // there is one. Nothing moves until the caller has applied it and calls Undone or Redone.
    const TEditStep& NextUndo() const { return steps_[done_ - 1].step; }
    const TEditStep& NextRedo() const { return steps_[done_].step; }
    void Undone() noexcept;
    void Redone() noexcept;

    // The bytes the steps hold, which the budget bounds.
    std::size_t Held() const { return held_; }

    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

private:
    struct Entry {
        TEditStep step;
        TEditKind kind;
    };
    static std::size_t Size(const TEditStep& step) { return step.removed.size() + step.inserted.size(); }
    bool Joins(const TEditStep& step, TEditKind kind) const;
    void KeepWithinBudget() noexcept;

    std::vector<Entry> steps_;
    std::size_t done_ = 0;
    std::size_t held_ = 0;
    std::size_t budget_;
    bool joinable_ = false;
};
