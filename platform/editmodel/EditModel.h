#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EditHistory.h"
#include "TextMarks.h"

// Where the characters and words of a text begin and end, as the script's rules put them. The
// model asks; the view, which knows those rules, answers. Each answer is a position of the text,
// in [0, text.size()], past `position` (Next) or before it (Previous) unless it is at the end.
class TTextBoundaries {
public:
    enum TUnit { kCharacter, kWord };
    virtual ~TTextBoundaries() = default;
    virtual std::size_t Next(std::string_view text, std::size_t position, TUnit unit) const = 0;
    virtual std::size_t Previous(std::string_view text, std::size_t position, TUnit unit) const = 0;
    // Whether the byte is a space of the page, which a word's end leaves out.
    virtual bool IsSpace(char byte) const = 0;
};

// Who is told of each change of the model, in order: TextWillChange before anything has
// changed (it may still fail, and then nothing does), with the stretch [from, to) that gives
// way and how many bytes take its place, TextChanged once the text has, and CursorChanged
// after every change of the cursor or the selection.
class TEditObserver {
public:
    virtual ~TEditObserver() = default;
    virtual void TextWillChange(std::size_t from, std::size_t to, std::size_t inserted) = 0;
    virtual void TextChanged(std::size_t position, std::size_t removed, std::size_t inserted) = 0;
    virtual void CursorChanged(std::size_t oldCursor, std::size_t oldAnchor) = 0;
};

// The text of a single-line field, as bytes of the active page, with its cursor, the selection's
// other end (the anchor), the marks of what the page could not hold, and the undo history, and
// the edits a user makes, as a line edit makes them: the same text, cursor and selection after
// the same edits, and the same steps to undo. Marks go where their bytes go, in edits and undo.
// Every change is all or nothing: should memory run out part way, the text, cursor, selection
// and history are as they were.
class TEditModel {
public:
    // Positions are told to Qt as int, so a field holds at most that many bytes: a change that
    // would make its text longer is refused with an Exception, and changes nothing.
    static constexpr std::size_t kMostBytes = 2147483647;

    TEditModel(const TTextBoundaries& boundaries, TEditObserver& observer, std::size_t mostBytes = kMostBytes)
        : boundaries_(boundaries), observer_(observer), mostBytes_(mostBytes) {}

    const std::string& Text() const { return *text_; }
    // The text as it is now, kept as it is however the model changes after: what a copy to the
    // clipboard holds, without copying it.
    std::shared_ptr<const std::string> SharedText() const { return text_; }
    std::size_t Size() const { return text_->size(); }
    std::size_t Cursor() const { return cursor_; }
    std::size_t Anchor() const { return anchor_; }
    bool HasSelection() const { return cursor_ != anchor_; }
    std::size_t SelectionStart() const { return std::min(cursor_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(cursor_, anchor_); }
    std::string SelectedText() const { return text_->substr(SelectionStart(), SelectionEnd() - SelectionStart()); }
    const TTextMarks& Marks() const { return marks_; }

    // The whole text anew, with its marks: the cursor at its end, no selection and no history.
    void SetText(std::string_view bytes, const TTextMarks& marks = {});
    // The same, taking the string itself.
    void TakeText(std::string&& bytes, const TTextMarks& marks = {});

    // The selection, if any, gives way to `bytes` at the cursor: typing, an input method's
    // text, a drop. `marks` are those of `bytes`, counted from their start.
    void Insert(std::string_view bytes, const TTextMarks& marks = {});
    // The same, as a step of its own; the history keeps the string given.
    void Paste(std::string bytes, const TTextMarks& marks = {});
    // Backspace and Delete: the selection, or the character before or after the cursor.
    void Backspace();
    void Delete();
    // The cursor goes back or on by a word, the selection growing from its anchor, and what is
    // then selected goes.
    void DeleteWordBackward();
    void DeleteWordForward();
    // The selection goes (a cut, the menu's Delete), or the whole text (clear).
    void RemoveSelection();
    void Clear();
    // The selection [from, to) goes to `position` of the text as it is now, as one step, and
    // stays selected there.
    void MoveText(std::size_t from, std::size_t to, std::size_t position);

    // A selection made by the program, which does not end a step of typing.
    void Select(std::size_t anchor, std::size_t cursor);
    // The cursor to a position, the anchor staying where it is when `mark` is set; a move ends
    // the step that typing was making.
    void MoveCursor(std::size_t position, bool mark);
    void SelectAll();
    // The word a double click at `position` selects.
    void SelectWordAt(std::size_t position);
    // A drag after a double click: whole words, from the word [wordStart, wordEnd) it began on
    // to the word at `position`, the first word staying selected whichever way it goes.
    void SelectWordsTo(std::size_t wordStart, std::size_t wordEnd, std::size_t position);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    void Undo();
    void Redo();

    // Steps by character (a letter with its marks) and by word.
    std::size_t NextCharacter(std::size_t position) const;
    std::size_t PreviousCharacter(std::size_t position) const;
    std::size_t NextWord(std::size_t position) const;
    std::size_t PreviousWord(std::size_t position) const;
    // From the start of the word at `position` to its end, without the spaces after it unless
    // the position was on them.
    std::pair<std::size_t, std::size_t> WordAt(std::size_t position) const;

    const TEditHistory& History() const { return history_; }

private:
    // One change: the text in [from, to) gives way to `bytes`, which carry `marks`, the cursor
    // and anchor go where they are given, and the history records `runs`.
    struct TChange {
        std::size_t from = 0, to = 0;
        std::string_view bytes;
        const TTextMarks* marks = nullptr;
        // Whether `bytes` are the text of the last run, which the history's Prepare moves.
        bool bytesInLastRun = false;
        std::size_t cursor = 0, anchor = 0;
        std::vector<TEditRun> runs;
        bool separateBefore = false, separateAfter = false;
    };
    // The runs that taking the selection records, as a line edit records them.
    void TakeSelection(TChange& change, std::size_t cursor, std::size_t anchor) const;
    void Make(TChange&& change);
    void Put(std::string bytes, const TTextMarks& marks, bool stepOfItsOwn);
    void DeleteByWord(std::size_t cursor);
    void CheckSize(std::size_t size) const;
    // The whole text gives way to `bytes`, which `swapIn` puts in place without allocating.
    template <typename Swap>
    void Replace(Swap&& swapIn, std::string_view bytes, const TTextMarks& marks);
    void Replace(std::shared_ptr<std::string> text, const TTextMarks& marks);
    // The text, to change in place: copied first when a copy on the clipboard shares it.
    std::string& OwnText();
    // Undo's and redo's runs applied together: first measured, so that all the room they need
    // is there before anything changes.
    void Replay(std::size_t first, std::size_t last, bool undo);

    const TTextBoundaries& boundaries_;
    TEditObserver& observer_;
    std::size_t mostBytes_;
    std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    TTextMarks marks_;
    TEditHistory history_;
};
