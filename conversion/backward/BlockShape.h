#pragma once

#include <cstdint>

// What a block of well-shaped UTF-8 holds, worked out from three bit masks of its bytes:
// continuation bytes (80-BF), leads (C0-FF) and three-byte leads (E0-FF).
//
// A block whose continuation bytes sit exactly where its leads want them parses the same from
// its first byte under the loose rule as under this reading, so such a block needs no byte by
// byte walk. Any other block (a stray continuation byte, which the loose rule reads as a lead, or
// a missing one) goes to the sequence rule.
namespace {

struct BlockShape {
    std::uint64_t kept;  // the last byte of each whole sequence: where its output byte comes from
    unsigned consumed;   // bytes up to the start of a sequence the block's end cuts, if any
};

inline std::uint64_t LowBits(unsigned count) {
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

inline bool ShapeBlock(std::uint64_t continuation, std::uint64_t lead, std::uint64_t lead3,
                       unsigned width, BlockShape& shape) {
    const std::uint64_t wanted = ((lead << 1) | (lead3 << 2)) & LowBits(width);
    if (continuation != wanted) return false;
    // A sequence running past the block is left whole to the next block.
    unsigned consumed = width;
    if ((lead >> (width - 1)) & 1u) consumed = width - 1;
    else if ((lead3 >> (width - 2)) & 1u) consumed = width - 2;
    shape.kept = ~(continuation >> 1) & LowBits(consumed);
    shape.consumed = consumed;
    return true;
}

// The unit of the whole sequence ending at block[at], which is a continuation byte.
inline unsigned UnitEndingAt(const unsigned char* block, unsigned at, std::uint64_t continuation) {
    if ((continuation >> (at - 1)) & 1u)
        return ((block[at - 2] & 0x0Fu) << 12) | ((block[at - 1] & 0x3Fu) << 6) | (block[at] & 0x3Fu);
    return ((block[at - 1] & 0x1Fu) << 6) | (block[at] & 0x3Fu);
}

}  // namespace
