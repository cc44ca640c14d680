#pragma once

#include "EditModel.h"

// Characters and words as Qt's text layout finds them, the rules a line edit steps by, found in
// a stretch around the position rather than the whole text. The stretch grows until the answer
// lies well inside it, so a word of any length is a whole word, at a cost that follows the
// word's length, not the text's.
class TLayoutBoundaries : public TTextBoundaries {
public:
    std::size_t Next(std::string_view text, std::size_t position, TUnit unit) const override;
    std::size_t Previous(std::string_view text, std::size_t position, TUnit unit) const override;
    bool IsSpace(char byte) const override;

private:
    std::size_t Find(std::string_view text, std::size_t position, TUnit unit, bool forward) const;
};
