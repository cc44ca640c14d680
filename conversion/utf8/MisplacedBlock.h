#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>

#include "Utf8Sequence.h"

// The vector decoders' way on past a block whose continuation bytes are not where its leads want
// them, and past the bytes the last block carried over. No intrinsics: each kernel file builds
// its own copy with its own flags.
namespace utf8_kernels {
namespace {

// Decodes by the sequence rule from byte i, past the continuation bytes the last block carried
// over, at least 8 bytes and through the first misplaced one, so that a run of odd blocks does not
// shape each byte's block anew; each sequence needs its three bytes to read. False when malformed.
template <class Mask>
inline bool DecodeMisplaced(const unsigned char* source, std::size_t& i, char16_t* dest, std::size_t& written,
                            Mask misplaced, Mask& carried) {
    // The last sequence decoded needs its continuation bytes.
    if ((misplaced & carried) != 0) return false;
    const auto firstMisplaced = static_cast<std::size_t>(std::countr_zero(misplaced));
    const std::size_t past = i + std::max<std::size_t>(firstMisplaced + 1, 8);
    i += static_cast<std::size_t>(std::popcount(carried));
    carried = 0;
    while (i < past) {
        const std::size_t length = DecodeSequence(source + i, dest[written]);
        if (length == 0) return false;
        i += length;
        ++written;
    }
    return true;
}

// Moves past the continuation bytes the last block carried over, which its loads went past, so
// they are there; false where one is not a continuation byte.
template <class Mask>
inline bool SkipCarried(const unsigned char* source, std::size_t& i, Mask carried) {
    for (; carried != 0; carried >>= 1, ++i)
        if (!IsContinuation(source[i])) return false;
    return true;
}

}  // namespace
}  // namespace utf8_kernels
