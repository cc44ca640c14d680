// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "Utf8Avx2Blocks.h"
#include "Utf8Kernels.h"

namespace utf8_kernels {

// ASCII 64 units at a time; anything else sixteen at a time as in the AVX2 kernel.
std::size_t EncodeAvx512(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    const __m512i notAscii = _mm512_set1_epi16(static_cast<short>(0xFF80));
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    std::size_t i = 0;
    std::size_t written = 0;
    // 196 bytes of room: three blocks of sixteen at 48 bytes and the widest stores of a fourth.
    while (units - i >= 64 && room - written >= 196) {
        const __m512i a = _mm512_loadu_si512(source + i);
        const __m512i b = _mm512_loadu_si512(source + i + 32);
        if (_mm512_test_epi16_mask(_mm512_or_si512(a, b), notAscii) == 0) {
            _mm512_storeu_si512(dest + written, _mm512_permutexvar_epi64(order, _mm512_packus_epi16(a, b)));
            written += 64;
            i += 64;
            continue;
        }
        // Not all ASCII: all four blocks of sixteen as the AVX2 kernel takes them, so text that is
        // seldom 64 units of ASCII pays one test per 64 units and nothing more.
        for (int block = 0; block < 4; ++block, i += 16) {
            written += EncodeSixteen(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), dest + written);
        }
    }
    return written + EncodeAvx2(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
