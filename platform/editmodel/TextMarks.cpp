#include "TextMarks.h"

#include <algorithm>
#include <iterator>

TTextMarks::const_iterator FirstMarkEndingAfter(const TTextMarks& marks, std::size_t position) {
    return std::partition_point(marks.begin(), marks.end(), [&](const TTextMark& mark) { return mark.End() <= position; });
}

TTextMarks MarksWithin(const TTextMarks& marks, std::size_t from, std::size_t to) {
    TTextMarks within;
    for (auto mark = FirstMarkEndingAfter(marks, from); mark != marks.end() && mark->position < to; ++mark) {
        const std::size_t start = std::max(mark->position, from), end = std::min(mark->End(), to);
        within.push_back({start - from, mark->was.substr(start - mark->position, end - start)});
    }
    return within;
}

const TTextMark* MarkOver(const TTextMarks& marks, std::size_t position) {
    const auto mark = FirstMarkEndingAfter(marks, position);
    return mark != marks.end() && mark->position <= position ? &*mark : nullptr;
}

TMarksEdit TMarksEdit::Prepare(TTextMarks& marks, std::size_t from, std::size_t to, const TTextMarks& inserted,
                               std::size_t length) {
    TMarksEdit edit;
    edit.length_ = length;
    edit.removed_ = to - from;
    // The marks the edit reaches: those over [from, to), or around `from` for an insertion.
    const auto first = FirstMarkEndingAfter(marks, from);
    const auto last = std::partition_point(first, marks.cend(), [&](const TTextMark& mark) { return mark.position < to; });
    edit.first_ = static_cast<std::size_t>(first - marks.cbegin());
    edit.last_ = static_cast<std::size_t>(last - marks.cbegin());
    if (first != last && first->position < from) edit.pieces_.push_back({first->position, first->was.substr(0, from - first->position)});
    for (const TTextMark& mark : inserted) edit.pieces_.push_back({from + mark.position, mark.was});
    if (first != last && std::prev(last)->End() > to) {
        const TTextMark& cut = *std::prev(last);
        edit.pieces_.push_back({from + length, cut.was.substr(to - cut.position)});
    }
    // Marks that come to touch are one, so that a text's marks are one list however its edits
    // ran: the neighbours that touch the edit join in.
    if (edit.first_ > 0 && marks[edit.first_ - 1].End() == from) {
        --edit.first_;
        edit.pieces_.insert(edit.pieces_.begin(), marks[edit.first_]);
    }
    if (edit.last_ < marks.size() && marks[edit.last_].position == to) {
        edit.pieces_.push_back({from + length, marks[edit.last_].was});
        ++edit.last_;
    }
    std::size_t joined = 0;
    for (std::size_t i = 1; i < edit.pieces_.size(); ++i) {
        if (edit.pieces_[joined].End() == edit.pieces_[i].position)
            edit.pieces_[joined].was += edit.pieces_[i].was;
        else if (++joined != i)
            edit.pieces_[joined] = std::move(edit.pieces_[i]);
    }
    if (!edit.pieces_.empty()) edit.pieces_.resize(joined + 1);
    // Room for the result, grown as push_back grows it, so that Commit moves and never allocates.
    const std::size_t needed = marks.size() - (edit.last_ - edit.first_) + edit.pieces_.size();
    if (needed > marks.capacity()) marks.reserve(std::max(needed, 2 * marks.capacity()));
    return edit;
}

void TMarksEdit::Commit(TTextMarks& marks) noexcept {
    for (std::size_t i = last_; i < marks.size(); ++i) marks[i].position = marks[i].position - removed_ + length_;
    const auto first = marks.begin() + static_cast<std::ptrdiff_t>(first_);
    const auto kept = static_cast<std::ptrdiff_t>(std::min(pieces_.size(), last_ - first_));
    std::move(pieces_.begin(), pieces_.begin() + kept, first);
    if (pieces_.size() > last_ - first_)
        marks.insert(first + kept, std::make_move_iterator(pieces_.begin() + kept), std::make_move_iterator(pieces_.end()));
    else
        marks.erase(first + kept, marks.begin() + static_cast<std::ptrdiff_t>(last_));
}

void EditMarks(TTextMarks& marks, std::size_t from, std::size_t to, const TTextMarks& inserted, std::size_t length) {
    if (marks.empty() && inserted.empty()) return;
    TMarksEdit::Prepare(marks, from, to, inserted, length).Commit(marks);
}
