/*
 * Writes bytes as upper-case hex by arithmetic on their nibbles, sixteen at a time, and the last
 * fifteen or fewer singly.
 */
#include "HexKernels.h"

#if defined(__x86_64__)
#include <emmintrin.h>

namespace hex {

// SSE2 has no byte shuffle to look digits up with: a nibble above 9 gets the seven characters
// between '9' and 'A' added.
std::size_t DigitsSse2(const unsigned char* source, std::size_t count, char* dest) {
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i gap = _mm_set1_epi8('A' - '9' - 1);
    auto digits = [&](__m128i nibbles) {
        // The compare gives 0xFF or 0, so the AND adds the gap or nothing: 11 + 48 + 7 is 66, 'B',
        // while 9 + 48 stays 57, '9'.
        return _mm_add_epi8(_mm_add_epi8(nibbles, zero), _mm_and_si128(_mm_cmpgt_epi8(nibbles, nine), gap));
    };
    char* out = dest;
    std::size_t i = 0;
    for (; count - i >= 16; i += 16, out += 32) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(block, 4), nibble));
        const __m128i low = digits(_mm_and_si128(block, nibble));
        // Interleaving puts each byte's high digit before its low one, bytes 0-7 here and 8-15
        // next.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(high, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(high, low));
    }
    for (; i < count; ++i) out = PutDigits(source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace hex
#endif
