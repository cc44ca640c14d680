#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A stretch of a field's text that stands for characters the page lacks, with what they were:
// a single-byte page writes one byte for each UTF-16 unit, so `was` holds one unit per byte
// (a character outside the Basic Multilingual Plane is two of each).
struct TTextMark {
    std::size_t position = 0;
    std::u16string was;

    std::size_t End() const { return position + was.size(); }
    bool operator==(const TTextMark&) const = default;
};

// A text's marks in order, none empty, none overlapping and none touching the next.
using TTextMarks = std::vector<TTextMark>;

// The marks of [from, to), cut to it and counted from `from`.
TTextMarks MarksWithin(const TTextMarks& marks, std::size_t from, std::size_t to);

// The mark over the byte at `position`, or null.
const TTextMark* MarkOver(const TTextMarks& marks, std::size_t position);

// The first mark that ends past `position`: where the marks of a stretch from there begin.
TTextMarks::const_iterator FirstMarkEndingAfter(const TTextMarks& marks, std::size_t position);

// What an edit does to a text's marks: the bytes [from, to) give way to `length` bytes that
// carry `inserted` (counted from `from`). Marks inside [from, to) go, a mark it cuts keeps what
// lies outside, and those after it move. Made in two phases, as the text is: Prepare does all
// that allocates and changes nothing, Commit cannot fail.
class TMarksEdit {
public:
    static TMarksEdit Prepare(TTextMarks& marks, std::size_t from, std::size_t to, const TTextMarks& inserted,
                              std::size_t length);
    void Commit(TTextMarks& marks) noexcept;

private:
    std::size_t first_ = 0, last_ = 0;  // the marks [first_, last_) give way to pieces_
    std::size_t length_ = 0, removed_ = 0;
    TTextMarks pieces_;
};

// Both phases at once, where nothing else has to change with the marks.
void EditMarks(TTextMarks& marks, std::size_t from, std::size_t to, const TTextMarks& inserted, std::size_t length);
