// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "Utf8Avx2Blocks.h"
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

// ASCII 64 bytes at a time; anything else in 16-byte windows as in the AVX2 kernel.
std::ptrdiff_t DecodeAvx512(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    std::size_t i = 0;
    std::size_t written = 0;
    while (bytes - i >= 64 && limit - written >= 64) {
        const __m512i v = _mm512_loadu_si512(source + i);
        if (_mm512_movepi8_mask(v) == 0) {
            _mm512_storeu_si512(dest + written, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(v)));
            _mm512_storeu_si512(dest + written + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(v, 1)));
            written += 64;
            i += 64;
            continue;
        }
        // Not all ASCII: windows through these 64 bytes, as the AVX2 kernel takes them, each with
        // the 32 bytes behind it that give its sequences their three bytes.
        for (const std::size_t end = i + 64; i < end && bytes - i >= 32 && limit - written >= 32;) {
            const std::size_t used = DecodeWindow(source + i, dest + written, written);
            if (used != 0) {
                i += used;
                continue;
            }
            for (const std::size_t windowEnd = i + 16; i < windowEnd; ++written) {
                const std::size_t length = DecodeSequence(source + i, dest[written]);
                if (length == 0) return kMalformed;
                i += length;
            }
        }
    }
    const std::ptrdiff_t rest = DecodeAvx2(dest + written, limit - written, source + i, bytes - i);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace utf8_kernels
