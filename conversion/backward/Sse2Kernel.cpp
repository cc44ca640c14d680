#if defined(__x86_64__)

#include <emmintrin.h>

#include <cstdint>

#include "BlockShape.h"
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
        if (high == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + written), block);
            written += kWidth;
            at += kWidth;
            continue;
        }
        // Signed compares: C0-FF are -64..-1, E0-FF are -32..-1.
        const unsigned lead = Mask(_mm_cmpgt_epi8(block, _mm_set1_epi8(-65))) & high;
        const unsigned lead3 = Mask(_mm_cmpgt_epi8(block, _mm_set1_epi8(-33))) & high;
        const unsigned continuation = high & ~lead;
        BlockShape shape;
        if (!ShapeBlock(continuation, lead, lead3, kWidth, shape)) {
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
            continue;
        }
        const unsigned char* here = source + at;
        for (auto kept = static_cast<unsigned>(shape.kept); kept != 0; kept &= kept - 1) {
            const auto k = static_cast<unsigned>(__builtin_ctz(kept));
            dest[written++] = static_cast<char>((continuation >> k) & 1u
                                                    ? toPage[UnitEndingAt(here, k, continuation)]
                                                    : here[k]);
        }
        at += shape.consumed;
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
