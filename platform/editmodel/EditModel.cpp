#include "EditModel.h"

#include "Exception.h"

using enum TEditCommand;

void TEditModel::CheckSize(std::size_t size) const {
    if (size > mostBytes_)
        throw Exception(QT_TRANSLATE_NOOP("Exception", "A field holds at most %1 bytes; this text would have %2."),
                        {std::to_string(mostBytes_), std::to_string(size)});
}

void TEditModel::SetText(std::string_view bytes, const TTextMarks& marks) {
    // Into the room the text has, when it has enough and is its own: writing a text of about
    // the same length again allocates nothing.
    if (bytes.size() <= text_->capacity() && text_.use_count() == 1)
        Replace([&] { text_->assign(bytes); }, bytes, marks);
    else
        Replace(std::make_shared<std::string>(bytes), marks);
}

void TEditModel::TakeText(std::string&& bytes, const TTextMarks& marks) {
    if (text_.use_count() == 1)
        Replace([&] { text_->swap(bytes); }, bytes, marks);
    else
        Replace(std::make_shared<std::string>(std::move(bytes)), marks);
}

void TEditModel::Replace(std::shared_ptr<std::string> text, const TTextMarks& marks) {
    Replace([&] { text_.swap(text); }, *text, marks);
}

template <typename Swap>
void TEditModel::Replace(Swap&& swapIn, std::string_view bytes, const TTextMarks& marks) {
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_, oldSize = text_->size();
    const bool differs = bytes != *text_ || marks != marks_;
    CheckSize(bytes.size());
    if (differs) observer_.TextWillChange(0, oldSize, bytes.size());
    TTextMarks newMarks(marks);
    // Nothing past this point allocates.
    swapIn();
    marks_.swap(newMarks);
    history_.Clear();
    cursor_ = anchor_ = text_->size();
    if (differs) observer_.TextChanged(0, oldSize, text_->size());
    observer_.CursorChanged(oldCursor, oldAnchor);
}

std::string& TEditModel::OwnText() {
    if (text_.use_count() > 1) text_ = std::make_shared<std::string>(*text_);
    return *text_;
}

void TEditModel::Make(TChange&& change) {
    const std::size_t from = change.from, to = change.to;
    const std::size_t size = text_->size() - (to - from) + change.bytes.size();
    CheckSize(size);
    TEditHistory::Pending pending =
        history_.Prepare(std::move(change.runs), change.separateBefore, change.separateAfter, cursor_, anchor_);
    if (change.bytesInLastRun) {
        // The end of the run: typing joins the run before it.
        const std::string& last = pending.LastText();
        change.bytes = std::string_view(last).substr(last.size() - change.bytes.size());
    }
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_;
    const bool textChanges = from != to || !change.bytes.empty();
    if (textChanges) observer_.TextWillChange(from, to, change.bytes.size());
    static const TTextMarks kNoMarks;
    TMarksEdit marksEdit =
        TMarksEdit::Prepare(marks_, from, to, change.marks ? *change.marks : kNoMarks, change.bytes.size());
    // Changed in its own room, or built anew where that is too small or another holds it too.
    const bool anew = size > text_->capacity() || text_.use_count() > 1;
    std::shared_ptr<std::string> grown;
    if (anew) {
        grown = std::make_shared<std::string>();
        grown->reserve(size);
        grown->append(*text_, 0, from).append(change.bytes).append(*text_, to, std::string::npos);
    }
    // Nothing past this point allocates: the history's and the marks' room was made by their
    // Prepare, and the text either fits its own room or has its new one ready. The text first,
    // while the bytes still stand where the history's Prepare left them.
    marksEdit.Commit(marks_);
    if (anew)
        text_.swap(grown);
    else
        text_->replace(from, to - from, change.bytes);
    history_.Commit(std::move(pending));
    cursor_ = std::min(change.cursor, text_->size());
    anchor_ = std::min(change.anchor, text_->size());
    if (textChanges) observer_.TextChanged(from, to - from, change.bytes.size());
    observer_.CursorChanged(oldCursor, oldAnchor);
}

void TEditModel::TakeSelection(TChange& change, std::size_t cursor, std::size_t anchor) const {
    const std::size_t start = std::min(cursor, anchor), end = std::max(cursor, anchor);
    change.separateBefore = true;
    change.runs.push_back({kSetSelection, start, {}, {}, {}, {}, cursor, anchor});
    change.runs.push_back({cursor == start ? kDeleteSelection : kRemoveSelection, start,
                           text_->substr(start, end - start), {}, MarksWithin(marks_, start, end), {}, 0, 0});
    change.from = start;
    change.to = end;
    change.cursor = change.anchor = start;
}

void TEditModel::Insert(std::string_view bytes, const TTextMarks& marks) { Put(std::string(bytes), marks, false); }

// A paste is a step of its own: what comes before and after it joins it in no undo.
void TEditModel::Paste(std::string bytes, const TTextMarks& marks) { Put(std::move(bytes), marks, true); }

// The history keeps the bytes as the insertion's run, and the text is written from there: a
// large paste is held twice, not three times.
void TEditModel::Put(std::string bytes, const TTextMarks& marks, bool stepOfItsOwn) {
    if (!HasSelection() && bytes.empty()) return;
    TChange change;
    change.from = change.to = cursor_;
    if (HasSelection()) TakeSelection(change, cursor_, anchor_);
    const std::size_t size = bytes.size();
    if (size > 0) {
        change.runs.push_back({kInsert, change.from, std::move(bytes), {}, marks, {}, 0, 0});
        change.bytes = change.runs.back().text;
        change.bytesInLastRun = true;
    }
    change.marks = &marks;
    change.cursor = change.anchor = change.from + size;
    if (stepOfItsOwn) change.separateBefore = change.separateAfter = true;
    Make(std::move(change));
}

void TEditModel::Backspace() {
    if (HasSelection()) return RemoveSelection();
    if (cursor_ == 0) return;
    TChange change;
    change.from = cursor_ - 1;
    change.to = cursor_;
    change.runs.push_back({kRemove, change.from, text_->substr(change.from, 1), {}, MarksWithin(marks_, change.from, change.to), {}, 0, 0});
    change.cursor = change.anchor = change.from;
    Make(std::move(change));
}

// Delete takes the whole character ahead, with its marks, as a line edit does.
void TEditModel::Delete() {
    if (HasSelection()) return RemoveSelection();
    if (cursor_ >= text_->size()) return;
    TChange change;
    change.from = cursor_;
    change.to = NextCharacter(cursor_);
    change.runs.push_back({kDelete, change.from, text_->substr(change.from, change.to - change.from), {},
                           MarksWithin(marks_, change.from, change.to), {}, 0, 0});
    change.cursor = change.anchor = cursor_;
    Make(std::move(change));
}

void TEditModel::RemoveSelection() {
    if (!HasSelection()) return;
    TChange change;
    TakeSelection(change, cursor_, anchor_);
    Make(std::move(change));
}

void TEditModel::Clear() {
    if (text_->empty()) return;
    TChange change;
    TakeSelection(change, text_->size(), 0);
    change.separateAfter = true;
    Make(std::move(change));
}

// The step by a word and what it then selects going are one change, so that when it fails the
// cursor has not moved either.
void TEditModel::DeleteByWord(std::size_t cursor) {
    if (cursor == anchor_) return MoveCursor(cursor, true);
    TChange change;
    TakeSelection(change, cursor, anchor_);
    Make(std::move(change));
}

void TEditModel::DeleteWordBackward() { DeleteByWord(PreviousWord(cursor_)); }
void TEditModel::DeleteWordForward() { DeleteByWord(NextWord(cursor_)); }

void TEditModel::MoveText(std::size_t from, std::size_t to, std::size_t position) {
    from = std::min(from, text_->size());
    to = std::clamp(to, from, text_->size());
    position = std::min(position, text_->size());
    if (from == to || (position >= from && position <= to)) return;
    // One replacement of the stretch from the first place to the last: the moved text and what
    // it passes trade places.
    const std::size_t low = std::min(from, position), high = std::max(to, position);
    const std::string_view moved(text_->data() + from, to - from);
    const std::string_view passed = position < from ? std::string_view(text_->data() + position, from - position)
                                                    : std::string_view(text_->data() + to, position - to);
    std::string rearranged;
    rearranged.reserve(high - low);
    if (position < from)
        rearranged.append(moved).append(passed);
    else
        rearranged.append(passed).append(moved);
    // The marks go with their bytes.
    const TTextMarks movedMarks = MarksWithin(marks_, from, to);
    TTextMarks rearrangedMarks = MarksWithin(marks_, position < from ? position : to, position < from ? from : position);
    EditMarks(rearrangedMarks, position < from ? 0 : passed.size(), position < from ? 0 : passed.size(), movedMarks,
              moved.size());
    const std::size_t start = position < from ? position : position - (to - from);
    TChange change;
    change.from = low;
    change.to = high;
    change.runs.push_back({kMove, low, text_->substr(low, high - low), rearranged, MarksWithin(marks_, low, high),
                           rearrangedMarks, cursor_, anchor_, start + (to - from), start});
    change.bytes = rearranged;
    change.marks = &rearrangedMarks;
    change.anchor = start;
    change.cursor = start + (to - from);
    change.separateBefore = change.separateAfter = true;
    Make(std::move(change));
}

void TEditModel::Select(std::size_t anchor, std::size_t cursor) {
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_;
    anchor_ = std::min(anchor, text_->size());
    cursor_ = std::min(cursor, text_->size());
    observer_.CursorChanged(oldCursor, oldAnchor);
}

void TEditModel::MoveCursor(std::size_t position, bool mark) {
    position = std::min(position, text_->size());
    if (position != cursor_) history_.Separate();
    Select(mark ? anchor_ : position, position);
}

void TEditModel::SelectAll() {
    if (!text_->empty()) history_.Separate();
    Select(0, text_->size());
}

void TEditModel::SelectWordAt(std::size_t position) {
    const auto [start, end] = WordAt(position);
    MoveCursor(start, false);
    MoveCursor(end, true);
}

void TEditModel::SelectWordsTo(std::size_t wordStart, std::size_t wordEnd, std::size_t position) {
    std::size_t anchor = wordStart, cursor = wordEnd;
    if (position >= wordEnd) {
        cursor = std::max(WordAt(position).second, wordEnd);
    } else if (position < wordStart) {
        anchor = wordEnd;
        cursor = WordAt(position).first;
    }
    if (anchor != anchor_ || cursor != cursor_) history_.Separate();
    Select(anchor, cursor);
}

void TEditModel::Undo() {
    if (history_.CanUndo()) Replay(history_.UndoFrom(), history_.Done(), true);
}

void TEditModel::Redo() {
    if (history_.CanRedo()) Replay(history_.Done(), history_.RedoTo(), false);
}

namespace {

// What a run does to the text, forward (redo) or back (undo): at `position`, `removed` bytes
// give way to `inserted` of `bytes`, which carry `marks`.
struct TEffect {
    std::size_t position, removed;
    std::string_view bytes;
    const TTextMarks* marks;
};

TEffect EffectOf(const TEditRun& run, bool undo) {
    static const TTextMarks kNoMarks;
    switch (run.type) {
    case kSeparator:
    case kSetSelection: return {0, 0, {}, &kNoMarks};
    case kInsert:
        return undo ? TEffect{run.position, run.text.size(), {}, &kNoMarks} : TEffect{run.position, 0, run.text, &run.marks};
    case kMove:
        return undo ? TEffect{run.position, run.moved.size(), run.text, &run.marks}
                    : TEffect{run.position, run.text.size(), run.moved, &run.movedMarks};
    default:
        return undo ? TEffect{run.position, 0, run.text, &run.marks} : TEffect{run.position, run.text.size(), {}, &kNoMarks};
    }
}

}  // namespace

void TEditModel::Replay(std::size_t first, std::size_t last, bool undo) {
    // Measured first: where the text changes, and the most room it needs on the way.
    std::size_t size = text_->size(), most = size, low = size, tail = size;
    for (std::size_t k = 0; k < last - first; ++k) {
        const TEditRun& run = history_.Run(undo ? last - 1 - k : first + k);
        const TEffect effect = EffectOf(run, undo);
        if (effect.removed == 0 && effect.bytes.empty()) continue;
        low = std::min(low, effect.position);
        tail = std::min(tail, size - effect.position - effect.removed);
        size = size - effect.removed + effect.bytes.size();
        most = std::max(most, size);
    }
    CheckSize(most);
    const std::size_t oldSize = text_->size(), oldCursor = cursor_, oldAnchor = anchor_;
    const bool textChanges = low < oldSize || size != oldSize;
    if (textChanges) observer_.TextWillChange(low, oldSize - tail, size - tail - low);
    // The marks as they will be, made aside; then the text's room.
    TTextMarks marks = marks_;
    for (std::size_t k = 0; k < last - first; ++k) {
        const TEffect effect = EffectOf(history_.Run(undo ? last - 1 - k : first + k), undo);
        EditMarks(marks, effect.position, effect.position + effect.removed, *effect.marks, effect.bytes.size());
    }
    OwnText().reserve(most);
    // Nothing past this point allocates: the room is there, and each run changes the text in it.
    std::size_t cursor = cursor_, anchor = cursor_;
    for (std::size_t k = 0; k < last - first; ++k) {
        const TEditRun& run = history_.Run(undo ? last - 1 - k : first + k);
        const TEffect effect = EffectOf(run, undo);
        text_->replace(effect.position, effect.removed, effect.bytes);
        switch (run.type) {
        case kSeparator:
            if (!undo) cursor = run.cursor, anchor = run.anchor;
            break;
        case kSetSelection: cursor = run.cursor, anchor = run.anchor; break;
        case kInsert: cursor = anchor = undo ? run.position : run.position + run.text.size(); break;
        case kRemove:
        case kRemoveSelection: cursor = anchor = undo ? run.position + run.text.size() : run.position; break;
        case kDelete:
        case kDeleteSelection: cursor = anchor = run.position; break;
        case kMove:
            cursor = undo ? run.cursor : run.cursorAfter;
            anchor = undo ? run.anchor : run.anchorAfter;
            break;
        }
    }
    if (undo)
        history_.Undone(first);
    else
        history_.Redone(last);
    marks_.swap(marks);
    cursor_ = std::min(cursor, text_->size());
    anchor_ = std::min(anchor, text_->size());
    if (textChanges) observer_.TextChanged(low, oldSize - tail - low, text_->size() - tail - low);
    observer_.CursorChanged(oldCursor, oldAnchor);
}

std::size_t TEditModel::NextCharacter(std::size_t position) const {
    return boundaries_.Next(*text_, position, TTextBoundaries::kCharacter);
}
std::size_t TEditModel::PreviousCharacter(std::size_t position) const {
    return boundaries_.Previous(*text_, position, TTextBoundaries::kCharacter);
}
std::size_t TEditModel::NextWord(std::size_t position) const {
    return boundaries_.Next(*text_, position, TTextBoundaries::kWord);
}
std::size_t TEditModel::PreviousWord(std::size_t position) const {
    return boundaries_.Previous(*text_, position, TTextBoundaries::kWord);
}

std::pair<std::size_t, std::size_t> TEditModel::WordAt(std::size_t position) const {
    const std::size_t next = std::min(position + 1, text_->size());
    const std::size_t start = PreviousWord(next);
    std::size_t end = NextWord(start);
    while (end > position && end > start && boundaries_.IsSpace((*text_)[end - 1])) --end;
    return {start, end};
}
