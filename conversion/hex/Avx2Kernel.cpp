/*
 * Writes bytes as upper-case hex digits by looking both nibbles up in a sixteen-entry table, 32
 * bytes at a time, then 16, then singly.
 */
#include "HexKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

namespace hex {

std::size_t DigitsAvx2(const unsigned char* source, std::size_t count, char* dest) {
    // Made here, not at namespace scope, where it would run with AVX at start on any processor.
    const __m128i kDigits =
        _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
    // The shuffle looks up within each 128-bit lane, so both lanes need the table.
    const __m256i table = _mm256_broadcastsi128_si256(kDigits);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    char* out = dest;
    std::size_t i = 0;
    // i never passes count, so the subtraction cannot wrap.
    for (; count - i >= 32; i += 32, out += 64) {
        // Quarters 0 2 1 3, so that the lanes' interleaves come out in order: bytes 0-15, then 16-31.
        const __m256i block = _mm256_permute4x64_epi64(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), 0xD8);
        // The shift moves 16-bit lanes, so the mask must drop the bits that come over from the
        // neighbouring byte. 0x3A gives 3 here and 10 below: '3', then 'A'.
        const __m256i high = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble));
        const __m256i low = _mm256_shuffle_epi8(table, _mm256_and_si256(block, nibble));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_unpacklo_epi8(high, low));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), _mm256_unpackhi_epi8(high, low));
    }
    // Fewer than 32 bytes are left, so one such step is enough: 55 bytes go as 32, 16 and 7.
    if (count - i >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i high = _mm_shuffle_epi8(kDigits, _mm_and_si128(_mm_srli_epi16(block, 4), _mm_set1_epi8(0x0F)));
        const __m128i low = _mm_shuffle_epi8(kDigits, _mm_and_si128(block, _mm_set1_epi8(0x0F)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(high, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(high, low));
        i += 16;
        out += 32;
    }
    for (; i < count; ++i) out = PutDigits(source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace hex
#endif
