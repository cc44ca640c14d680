#include <emmintrin.h>

#include <algorithm>

#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

// Only ASCII goes sixteen bytes at a time. Other text goes sequence by sequence for a stretch that
// doubles while no ASCII block comes between: each return to the test of a block costs a
// mispredicted loop exit, which a test of every block made dearer than the plain kernel's work.
std::ptrdiff_t DecodeSse2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    constexpr std::size_t kLeast = 128, kMost = 16384;
    const __m128i zero = _mm_setzero_si128();
    std::size_t stretch = kLeast;
    std::size_t i = 0;
    std::size_t written = 0;
    while (bytes - i >= 16 && limit - written >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if (_mm_movemask_epi8(v) == 0) {
            auto* out = reinterpret_cast<__m128i*>(dest + written);
            _mm_storeu_si128(out, _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(v, zero));
            written += 16;
            i += 16;
            stretch = kLeast;
            continue;
        }
        // A stretch ends within two bytes past its end, each sequence with its three bytes to
        // read, and writes a unit a byte at most; the end goes to the plain kernel.
        const std::size_t length = stretch;
        if (bytes - i < length + 4 || limit - written < length + 2) break;
        for (const std::size_t end = i + length; i < end; ++written) {
            const std::size_t sequence = DecodeSequence(source + i, dest[written]);
            if (sequence == 0) return kMalformed;
            i += sequence;
        }
        stretch = std::min(2 * stretch, kMost);
    }
    const std::ptrdiff_t rest = DecodePlain(dest + written, limit - written, source + i, bytes - i);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace utf8_kernels
