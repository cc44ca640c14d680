#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TextMarks.h"

// What a change did to a field, as a line edit records it: its commands, of a few kinds, kept
// as runs of one kind each (a run of typing, of Backspace, of Delete). How an undo groups them
// follows from their kinds alone, as in a line edit. The kinds' order is the line edit's: it
// decides where an undo stops.
enum class TEditCommand : unsigned char {
    kSeparator,        // a move of the cursor or the like between changes
    kInsert,           // text put in at `position`
    kRemove,           // Backspace took `text`, which stood at `position`
    kDelete,           // Delete took `text`, which stood at `position`
    kRemoveSelection,  // a selection with the cursor at its end was taken
    kDeleteSelection,  // a selection with the cursor at its start was taken
    kSetSelection,     // the selection, as it was before it was taken
    kMove,             // a drag within the field: `text` at `position` gave way to `moved`
};

struct TEditRun {
    TEditCommand type = TEditCommand::kSeparator;
    std::size_t position = 0;
    std::string text;
    std::string moved;
    // The marks of `text` and `moved`, counted from `position`.
    TTextMarks marks;
    TTextMarks movedMarks;
    // The cursor and the selection's other end: before the change (kSetSelection, kMove, and
    // kSeparator, where a redo puts them back).
    std::size_t cursor = 0;
    std::size_t anchor = 0;
    // Where a kMove leaves them.
    std::size_t cursorAfter = 0;
    std::size_t anchorAfter = 0;
};

// The undo and redo history of a field, within a memory budget: past it, the oldest runs go
// first, down to three quarters of it so that this happens seldom, though the newest always
// stays. A change is recorded in two phases, so that the text
// and its history change together or not at all: Prepare does all that allocates, and Commit,
// which cannot fail, makes it part of the history.
class TEditHistory {
public:
    class Pending {
        friend class TEditHistory;

    public:
        // The text of the change's last run, where it now is.
        const std::string& LastText() const { return tail_.back().text; }

    private:
        std::size_t keep_ = 0;
        std::vector<TEditRun> tail_;
        bool separateAfter_ = false;
    };

    explicit TEditHistory(std::size_t budget = kDefaultBudget) : budget_(budget) {}

    // `runs` in the order the change made them; a separator goes before them when one is due
    // (`separateBefore`, or a move since the last change), and the next change starts afresh
    // when `separateAfter` is set. `cursor` and `anchor` are the model's before the change.
    Pending Prepare(std::vector<TEditRun> runs, bool separateBefore, bool separateAfter, std::size_t cursor,
                    std::size_t anchor);
    void Commit(Pending&& pending) noexcept;

    // The cursor moved: the next change is a step of its own.
    void Separate() noexcept { separator_ = true; }
    void Clear() noexcept;

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < runs_.size(); }
    // The runs one undo takes back, [UndoFrom(), done): a line edit's undo goes back run by run
    // and stops where the next is of another kind and not one of a taken selection's.
    std::size_t UndoFrom() const;
    // The runs one redo makes again, [done, RedoTo()).
    std::size_t RedoTo() const;
    std::size_t Done() const { return done_; }
    const TEditRun& Run(std::size_t index) const { return runs_[index]; }
    void Undone(std::size_t from) noexcept { done_ = from; }
    void Redone(std::size_t to) noexcept { done_ = to; }

    // The bytes the runs hold, which the budget bounds.
    std::size_t Held() const { return held_; }

    static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

private:
    // What a run costs: its bytes and its own room, so that many small runs count too.
    static std::size_t Size(const TEditRun& run);
    void KeepWithinBudget() noexcept;

    std::vector<TEditRun> runs_;
    std::size_t done_ = 0;
    std::size_t held_ = 0;
    std::size_t budget_;
    bool separator_ = false;
};
