#include <emmintrin.h>

#include <algorithm>

#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

// SSE2 has no byte shuffle to close the gaps between forms, so only ASCII goes sixteen units at a
// time. Other text goes to the plain kernel for a stretch that doubles while no ASCII block comes
// between: each return to the test of a block costs a mispredicted loop exit, which a test of
// every block made dearer than the plain kernel's whole work.
std::size_t EncodeSse2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    constexpr std::size_t kLeast = 128, kMost = 16384;
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    std::size_t stretch = kLeast;
    std::size_t i = 0;
    std::size_t written = 0;
    while (units - i >= 16 && room - written >= 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + 8));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), notAscii), _mm_setzero_si128());
        if (_mm_movemask_epi8(ascii) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + written), _mm_packus_epi16(a, b));
            written += 16;
            i += 16;
            stretch = kLeast;
            continue;
        }
        // Whole stretches only: the end goes to the plain kernel, which stops where the room does.
        const std::size_t length = std::min(stretch, units - i);
        if (room - written < 3 * length) break;
        written += EncodePlain(dest + written, room - written, source + i, length);
        i += length;
        stretch = std::min(2 * stretch, kMost);
    }
    return written + EncodePlain(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
