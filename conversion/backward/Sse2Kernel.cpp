#if defined(__x86_64__)

#include <emmintrin.h>

#include <algorithm>

#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

constexpr unsigned kWidth = 16;

unsigned Mask(__m128i flags) { return static_cast<unsigned>(_mm_movemask_epi8(flags)); }

}  // namespace

std::ptrdiff_t Utf8ToPageSse2(const unsigned char* source, std::size_t bytes, char* dest,
                              const unsigned char* toPage) {
    std::size_t at = 0;
    std::size_t written = 0;
    while (at + kWidth <= bytes) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
        const unsigned high = Mask(block);
        // The block's ASCII is its own bytes, up to the first byte that is not.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + written), block);
        if (high == 0) {
            written += kWidth;
            at += kWidth;
            continue;
        }
        const auto ascii = static_cast<unsigned>(__builtin_ctz(high));
        const std::size_t end = std::min(at + 4 * kWidth, bytes);
        written += ascii;
        at += ascii;
        // SSE2 has no byte shuffle to look units up with, and sorting out a block's shape cost
        // more than it saved, so the rule takes the other sequences through the block's end.
        while (at < end)
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
