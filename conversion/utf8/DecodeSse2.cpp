/*
 * Decodes UTF-8 into UTF-16 units in blocks of sixteen bytes: ASCII is widened, eight aligned
 * two-byte forms are merged with shifts, and other blocks go through DecodeSequence one sequence
 * at a time. DecodePlain finishes the tail or a nearly full dest, and malformed input from either
 * gives kMalformed.
 */
#include <emmintrin.h>

#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::ptrdiff_t DecodeSse2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    std::size_t i = 0;
    std::size_t written = 0;
    // With 32 bytes left, every sequence of a 16-byte block has its three bytes to read.
    while (bytes - i >= 32 && limit - written >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        auto* out = reinterpret_cast<__m128i*>(dest + written);
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        if (high == 0) {
            _mm_storeu_si128(out, _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(out + 1, _mm_unpackhi_epi8(v, zero));
            written += 16;
            i += 16;
            continue;
        }
        // Eight two-byte forms in a row: leads 0xC0-0xDF at even bytes, continuations at odd.
        const auto continuation = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))));
        const auto lead2 = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-32)))) & ~continuation;
        if (continuation == 0xAAAA && lead2 == 0x5555) {
            // Each little-endian word has the lead in its low byte: 0xC3 0xA9 loads as 0xA9C3, and
            // 3 << 6 | 0x29 gives 0xE9.
            const __m128i units = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(v, _mm_set1_epi16(0x1F)), 6),
                                               _mm_and_si128(_mm_srli_epi16(v, 8), _mm_set1_epi16(0x3F)));
            _mm_storeu_si128(out, units);
            written += 8;
            i += 16;
            continue;
        }
        // The last sequence may run up to two bytes past end; i follows it, so the next block
        // still begins where a sequence does. Sixteen bytes give at most sixteen units, which the
        // loop's limit covers.
        for (const std::size_t end = i + 16; i < end; ++written) {
            const std::size_t length = DecodeSequence(source + i, dest[written]);
            if (length == 0) return kMalformed;
            i += length;
        }
    }
    const std::ptrdiff_t rest = DecodePlain(dest + written, limit - written, source + i, bytes - i);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace utf8_kernels
