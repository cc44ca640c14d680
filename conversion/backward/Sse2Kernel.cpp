#if defined(__x86_64__)

#include <emmintrin.h>

#include <algorithm>

#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

// SSE2 has no byte shuffle to look units up with, so only ASCII goes sixteen bytes at a time. Other
// text goes by the sequence rule for a stretch that doubles while no ASCII block comes between:
// each return to the test of a block costs a mispredicted loop exit, which a test of every block
// made dearer than the plain kernel's whole work.
std::ptrdiff_t Utf8ToPageSse2(const unsigned char* source, std::size_t bytes, char* dest,
                              const unsigned char* toPage) {
    constexpr std::size_t kWidth = 16;
    constexpr std::size_t kLeast = 128, kMost = 16384;
    std::size_t stretch = kLeast;
    std::size_t at = 0;
    std::size_t written = 0;
    while (bytes - at >= kWidth) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + at));
        if (_mm_movemask_epi8(block) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + written), block);
            written += kWidth;
            at += kWidth;
            stretch = kLeast;
            continue;
        }
        for (const std::size_t end = at + std::min(stretch, bytes - at); at < end;)
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
        stretch = std::min(2 * stretch, kMost);
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
