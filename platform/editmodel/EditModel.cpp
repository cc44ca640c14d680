#include "EditModel.h"

#include <algorithm>

#include "Exception.h"

void TEditModel::CheckSize(std::size_t size) const {
    if (size > mostBytes_)
        throw Exception("A field holds at most " + std::to_string(mostBytes_) + " bytes; this text would have " +
                        std::to_string(size) + ".");
}

void TEditModel::SetText(std::string_view bytes) {
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_, oldSize = text_.size();
    const bool differs = bytes != text_;
    CheckSize(bytes.size());
    if (differs) observer_.TextWillChange(0, oldSize);
    // Into the room the text has, when it has enough: writing a text of about the same length
    // again, as the commands do on every keystroke, allocates nothing.
    if (bytes.size() <= text_.capacity()) {
        text_.assign(bytes);
    } else {
        std::string grown(bytes);
        text_.swap(grown);
    }
    history_.Clear();
    cursor_ = anchor_ = text_.size();
    if (differs) observer_.TextChanged(0, oldSize, text_.size());
    observer_.CursorChanged(oldCursor, oldAnchor);
}

void TEditModel::Apply(std::size_t from, std::size_t to, std::string_view bytes, std::size_t cursor,
                       std::size_t anchor, THistoryMove move, TEditHistory::Pending&& pending) {
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_;
    const std::size_t size = text_.size() - (to - from) + bytes.size();
    observer_.TextWillChange(from, to);
    std::string grown;
    if (size > text_.capacity()) {
        grown.reserve(size);
        grown.append(text_, 0, from).append(bytes).append(text_, to, std::string::npos);
    }
    // Nothing past this point allocates: the history's room was made by Prepare, and the text
    // either fits its own room or has its new one ready.
    switch (move) {
    case THistoryMove::kRecord: history_.Commit(std::move(pending)); break;
    case THistoryMove::kUndone: history_.Undone(); break;
    case THistoryMove::kRedone: history_.Redone(); break;
    }
    if (size > text_.capacity())
        text_.swap(grown);
    else
        text_.replace(from, to - from, bytes);
    cursor_ = std::min(cursor, text_.size());
    anchor_ = std::min(anchor, text_.size());
    observer_.TextChanged(from, to - from, bytes.size());
    observer_.CursorChanged(oldCursor, oldAnchor);
}

void TEditModel::Replace(std::size_t from, std::size_t to, std::string_view bytes, TEditKind kind) {
    Change(from, to, bytes, kind, cursor_, anchor_);
}

void TEditModel::Change(std::size_t from, std::size_t to, std::string_view bytes, TEditKind kind,
                        std::size_t cursorBefore, std::size_t anchorBefore) {
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    if (from == to && bytes.empty()) return;
    CheckSize(text_.size() - (to - from) + bytes.size());
    TEditHistory::Pending pending =
        history_.Prepare({from, text_.substr(from, to - from), std::string(bytes), cursorBefore, anchorBefore}, kind);
    const std::size_t after = from + bytes.size();
    Apply(from, to, bytes, after, after, THistoryMove::kRecord, std::move(pending));
}

void TEditModel::MoveText(std::size_t from, std::size_t to, std::size_t position) {
    from = std::min(from, text_.size());
    to = std::clamp(to, from, text_.size());
    position = std::min(position, text_.size());
    if (from == to || (position >= from && position <= to)) return;
    // One replacement of the stretch from the first place to the last: the moved text and what
    // it passes trade places.
    const std::size_t low = std::min(from, position), high = std::max(to, position);
    const std::string_view moved(text_.data() + from, to - from);
    const std::string_view passed = position < from ? std::string_view(text_.data() + position, from - position)
                                                    : std::string_view(text_.data() + to, position - to);
    std::string rearranged;
    rearranged.reserve(high - low);
    if (position < from)
        rearranged.append(moved).append(passed);
    else
        rearranged.append(passed).append(moved);
    TEditHistory::Pending pending =
        history_.Prepare({low, text_.substr(low, high - low), rearranged, cursor_, anchor_}, TEditKind::kOther);
    const std::size_t start = position < from ? position : position - (to - from);
    Apply(low, high, rearranged, start + (to - from), start, THistoryMove::kRecord, std::move(pending));
}

void TEditModel::Select(std::size_t anchor, std::size_t cursor) {
    const std::size_t oldCursor = cursor_, oldAnchor = anchor_;
    anchor_ = std::min(anchor, text_.size());
    cursor_ = std::min(cursor, text_.size());
    if (cursor_ != oldCursor) history_.Seal();
    observer_.CursorChanged(oldCursor, oldAnchor);
}

void TEditModel::MoveCursor(std::size_t position, bool mark) { Select(mark ? anchor_ : position, position); }

// Backspace takes one character back, a mark on its own included, as a line edit does; Delete
// takes the whole character ahead, with its marks.
void TEditModel::Backspace() {
    if (HasSelection())
        ReplaceSelection({}, TEditKind::kOther);
    else if (cursor_ > 0)
        Replace(cursor_ - 1, cursor_, {}, TEditKind::kBackspace);
}

void TEditModel::Delete() {
    if (HasSelection())
        ReplaceSelection({}, TEditKind::kOther);
    else if (cursor_ < text_.size())
        Replace(cursor_, NextCharacter(cursor_), {}, TEditKind::kDelete);
}

// The selection from the anchor to where the step took the cursor goes in one change, so that
// when it fails the cursor has not moved either.
void TEditModel::DeleteByWord(std::size_t cursor) {
    if (cursor == anchor_)
        MoveCursor(cursor, true);
    else
        Change(std::min(cursor, anchor_), std::max(cursor, anchor_), {}, TEditKind::kOther, cursor, anchor_);
}

void TEditModel::DeleteWordBackward() { DeleteByWord(PreviousWord(cursor_)); }
void TEditModel::DeleteWordForward() { DeleteByWord(NextWord(cursor_)); }

void TEditModel::Undo() {
    if (!history_.CanUndo()) return;
    const TEditStep& step = history_.NextUndo();
    Apply(step.position, step.position + step.inserted.size(), step.removed, step.cursorBefore, step.anchorBefore,
          THistoryMove::kUndone);
}

void TEditModel::Redo() {
    if (!history_.CanRedo()) return;
    const TEditStep& step = history_.NextRedo();
    const std::size_t after = step.position + step.inserted.size();
    Apply(step.position, step.position + step.removed.size(), step.inserted, after, after, THistoryMove::kRedone);
}

std::size_t TEditModel::NextCharacter(std::size_t position) const {
    return boundaries_.Next(text_, position, TTextBoundaries::kCharacter);
}
std::size_t TEditModel::PreviousCharacter(std::size_t position) const {
    return boundaries_.Previous(text_, position, TTextBoundaries::kCharacter);
}
std::size_t TEditModel::NextWord(std::size_t position) const {
    return boundaries_.Next(text_, position, TTextBoundaries::kWord);
}
std::size_t TEditModel::PreviousWord(std::size_t position) const {
    return boundaries_.Previous(text_, position, TTextBoundaries::kWord);
}

std::pair<std::size_t, std::size_t> TEditModel::WordAt(std::size_t position) const {
    const std::size_t next = std::min(position + 1, text_.size());
    const std::size_t start = PreviousWord(next);
    std::size_t end = NextWord(start);
    while (end > position && end > start && boundaries_.IsSpace(text_[end - 1])) --end;
    return {start, end};
}
