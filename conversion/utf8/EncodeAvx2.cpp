#include <immintrin.h>

#include <algorithm>

#include "Utf8Avx2MixedBlock.h"
#include "Utf8Avx2TwoByteBlock.h"
#include "Utf8Kernels.h"

namespace utf8_kernels {

// 32 units at a time, by the narrowest block that takes them all: ASCII, two-byte forms at most,
// or two mixed blocks of sixteen. A choice per 32 units is stable in text of one script, and in
// mixed text, whose three-byte forms come often enough to keep nearly every 32 units mixed. The
// mixed blocks, the costliest, are tested for first: one test less there gains mixed text more
// than it costs the others.
std::size_t EncodeAvx2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    const MixedConstants constants;
    const TwoByteConstants twoByte;
    // 32 units take at most 96 bytes, and a block's stores reach at most 12 bytes past its forms.
    constexpr std::size_t kMostBytes = 96;
    constexpr std::size_t kOverhang = 12;
    std::size_t i = 0;
    std::size_t written = 0;
    while (units - i >= 32 && room - written >= kMostBytes + kOverhang) {
        // As many blocks as the room holds at their widest, without a check of the room in each;
        // the loop's own check leaves room for one at least.
        const std::size_t end = i + 32 * std::min((units - i) / 32, (room - written - kOverhang) / kMostBytes);
        for (; i < end; i += 32) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 16));
            const __m256i both = _mm256_or_si256(a, b);
            if (!_mm256_testz_si256(both, _mm256_set1_epi16(static_cast<short>(0xF800)))) {
                written += EncodeMixedSixteen(a, dest + written, constants);
                written += EncodeMixedSixteen(b, dest + written, constants);
            } else if (!_mm256_testz_si256(both, _mm256_set1_epi16(static_cast<short>(0xFF80)))) {
                written += EncodeTwoByteThirtyTwo(a, b, dest + written, twoByte);
            } else {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + written),
                                    _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
                written += 32;
                // Then 64 units a step while ASCII lasts, with one test: entered only from an ASCII
                // block, so that it is no branch on data in other text.
                while (end - i >= 96) {
                    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 32));
                    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 48));
                    const __m256i e = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 64));
                    const __m256i f = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 80));
                    const __m256i all = _mm256_or_si256(_mm256_or_si256(c, d), _mm256_or_si256(e, f));
                    if (!_mm256_testz_si256(all, _mm256_set1_epi16(static_cast<short>(0xFF80)))) break;
                    auto* out = reinterpret_cast<__m256i*>(dest + written);
                    _mm256_storeu_si256(out, _mm256_permute4x64_epi64(_mm256_packus_epi16(c, d), 0xD8));
                    _mm256_storeu_si256(out + 1, _mm256_permute4x64_epi64(_mm256_packus_epi16(e, f), 0xD8));
                    written += 64;
                    i += 64;
                }
            }
        }
    }
    return written + EncodePlain(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
