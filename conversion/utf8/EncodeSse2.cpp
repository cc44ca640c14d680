/*
 * Encodes UTF-16 units to UTF-8 with a choice made per block: sixteen ASCII units are narrowed
 * together, eight two-byte units are built in place, and other text goes through EncodeSequence.
 * EncodePlain takes what is left once fewer than 16 units or 48 bytes of room remain.
 */
#include <emmintrin.h>

#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::size_t EncodeSse2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i notTwoByte = _mm_set1_epi16(static_cast<short>(0xF800));
    std::size_t i = 0;
    std::size_t written = 0;
    // Sixteen units at three bytes each need 48 bytes, so no path below checks the room again.
    while (units - i >= 16 && room - written >= 48) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + 8));
        unsigned char* out = dest + written;
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), notAscii), zero)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(a, b));
            written += 16;
            i += 16;
            continue;
        }
        // Eight two-byte forms in a row need no squeezing, which SSE2 has no shuffle for.
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, notTwoByte), zero)) == 0xFFFF &&
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, notAscii), zero)) == 0) {
            // The lead goes in the low byte, which is stored first: U+00E9 gives lead 0xC3 and
            // last 0xA9, the word 0xA9C3, and so the bytes 0xC3 0xA9.
            const __m128i lead = _mm_or_si128(_mm_srli_epi16(a, 6), _mm_set1_epi16(0xC0));
            const __m128i last = _mm_or_si128(_mm_and_si128(a, _mm_set1_epi16(0x3F)), _mm_set1_epi16(0x80));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(lead, _mm_slli_epi16(last, 8)));
            written += 16;
            i += 8;
            continue;
        }
        // Anything else, sixteen units by the rule: testing each eight again cost more than it saved.
        for (const std::size_t end = i + 16; i < end; ++i) written += EncodeSequence(source[i], dest + written);
    }
    // EncodePlain checks the room for each unit, so a short dest ends the output at a whole form.
    return written + EncodePlain(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
