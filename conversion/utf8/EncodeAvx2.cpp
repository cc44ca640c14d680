#include <immintrin.h>

#include "Utf8Avx2MixedBlock.h"
#include "Utf8Kernels.h"

namespace utf8_kernels {

// ASCII 32 units at a time; anything else sixteen at a time by the mixed block, which takes
// two-byte text as fast as a block of its own would and saves mixed text a guess between them.
std::size_t EncodeAvx2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    const MixedConstants constants;
    std::size_t i = 0;
    std::size_t written = 0;
    // 100 bytes of room cover a block of sixteen at 48 bytes and the widest stores of the next.
    while (units - i >= 32 && room - written >= 100) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 16));
        if (_mm256_testz_si256(_mm256_or_si256(a, b), _mm256_set1_epi16(static_cast<short>(0xFF80)))) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + written),
                                _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
            written += 32;
        } else {
            written += EncodeMixedSixteen(a, dest + written, constants);
            written += EncodeMixedSixteen(b, dest + written, constants);
        }
        i += 32;
    }
    return written + EncodePlain(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
