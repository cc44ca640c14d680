#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <emmintrin.h>

#include <algorithm>

namespace forward {

// SSE2 has no byte shuffle to look forms up with, so only ASCII goes sixteen bytes at a time. Other
// text goes to the plain kernel for a stretch that doubles while no ASCII block comes between:
// each return to the test of a block costs a mispredicted loop exit, which a test of every block
// made dearer than the plain kernel's whole work, and Cyrillic text is seldom 16 bytes of ASCII.
std::size_t ConvertSse2(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                        unsigned char* dest) {
    constexpr std::size_t kLeast = 128, kMost = 16384;
    std::size_t stretch = kLeast;
    unsigned char* out = dest;
    std::size_t i = 0;
    while (count - i >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (_mm_movemask_epi8(block) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
            out += 16;
            i += 16;
            stretch = kLeast;
            continue;
        }
        const std::size_t length = std::min(stretch, count - i);
        out += ConvertPlain(forms, source + i, length, out);
        i += length;
        stretch = std::min(2 * stretch, kMost);
    }
    return static_cast<std::size_t>(out - dest) + ConvertPlain(forms, source + i, count - i, out);
}

}  // namespace forward
#endif
