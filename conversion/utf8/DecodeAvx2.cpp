#include "Utf8Avx2Blocks.h"
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::ptrdiff_t DecodeAvx2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    std::size_t i = 0;
    std::size_t written = 0;
    // With 32 bytes left, every sequence of a 16-byte window has its three bytes to read.
    while (bytes - i >= 32 && limit - written >= 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        if (_mm256_movemask_epi8(v) == 0) {
            auto* out = reinterpret_cast<__m256i*>(dest + written);
            _mm256_storeu_si256(out, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
            _mm256_storeu_si256(out + 1, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
            written += 32;
            i += 32;
            continue;
        }
        const std::size_t used = DecodeWindow(source + i, dest + written, written);
        if (used != 0) {
            i += used;
            continue;
        }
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
