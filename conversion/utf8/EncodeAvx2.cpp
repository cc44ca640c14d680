#include "Utf8Avx2Blocks.h"
#include "Utf8Kernels.h"

namespace utf8_kernels {

std::size_t EncodeAvx2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    std::size_t i = 0;
    std::size_t written = 0;
    // 96 bytes of room cover the widest stores of 32 units.
    while (units - i >= 32 && room - written >= 96) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 16));
        if (_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_set1_epi16(static_cast<short>(0xFF80)))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + written),
                                _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
            written += 32;
            i += 32;
            continue;
        }
        written += EncodeSixteen(a, dest + written);
        i += 16;
    }
    return written + EncodePlain(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
