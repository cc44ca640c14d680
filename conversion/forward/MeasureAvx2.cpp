#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

namespace forward {

// One byte a byte, and one more for each of the page's bytes whose form is longer than one and
// than two bytes: looked up 32 at a time as a bit of a row by nibble shuffles.
std::size_t FormsLengthAvx2(const Utf8Forms& forms, const unsigned char* source, std::size_t count) {
    const auto rows = [&](unsigned k) {
        return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(forms.longerRows[k].data())));
    };
    const __m256i longerThanOne = rows(0), longerThanTwo = rows(1);
    // The bit of each high nibble's row; none for ASCII.
    const __m256i columns = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128,
                                             0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    std::size_t shorter = 0;  // of the two limits, how many each byte does not pass
    std::size_t i = 0;
    for (; count - i >= 32; i += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const __m256i low = _mm256_and_si256(block, nibble);
        const __m256i column = _mm256_shuffle_epi8(columns, _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble));
        const __m256i notOne = _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(longerThanOne, low), column), zero);
        const __m256i notTwo = _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(longerThanTwo, low), column), zero);
        shorter += static_cast<unsigned>(__builtin_popcount(static_cast<unsigned>(_mm256_movemask_epi8(notOne)))) +
                   static_cast<unsigned>(__builtin_popcount(static_cast<unsigned>(_mm256_movemask_epi8(notTwo))));
    }
    return 3 * i - shorter + FormsLengthPlain(forms, source + i, count - i);
}

}  // namespace forward
#endif
