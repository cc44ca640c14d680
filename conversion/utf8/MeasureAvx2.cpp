#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "Utf8Kernels.h"

namespace utf8_kernels {

namespace {

// Sums the byte lanes of counts.
std::size_t ByteSum(__m256i counts) {
    const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
    const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_add_epi64(half, _mm_unpackhi_epi64(half, half))));
}

}  // namespace

// Each unit is one byte, and one more for each of the limits 0x80 and 0x800 it reaches. The two
// comparisons of a unit are added in its 16-bit lane and two registers of lanes packed into bytes,
// so 64 units cost 22 instructions and one add to the counters, which are summed before their
// bytes can overflow: a long text is read about as fast as memory gives it.
std::size_t FormBytesAvx2(const char16_t* source, std::size_t units) {
    // Unsigned comparison by the signed one, with the top bit flipped.
    __m256i flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    __m256i below80 = _mm256_set1_epi16(static_cast<short>(0x807F));
    __m256i below800 = _mm256_set1_epi16(static_cast<short>(0x87FF));
    // GCC 12 makes each comparison with a known value a minimum and an equality, two instructions;
    // hidden values keep it one.
    asm("" : "+x"(flip), "+x"(below80), "+x"(below800));
    const auto limitsReached = [&](const char16_t* at) {
        const __m256i u = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), flip);
        return _mm256_add_epi16(_mm256_cmpgt_epi16(u, below80), _mm256_cmpgt_epi16(u, below800));
    };
    const std::size_t whole = units - units % 64;
    std::size_t extra = 0;
    std::size_t i = 0;
    while (i < whole) {
        // At most four a byte a round: 63 rounds stay below 256.
        const std::size_t end = i + std::min<std::size_t>(whole - i, 63 * 64);
        __m256i counts = _mm256_setzero_si256();
        for (; i < end; i += 64) {
            const __m256i first = _mm256_packs_epi16(limitsReached(source + i), limitsReached(source + i + 16));
            const __m256i second = _mm256_packs_epi16(limitsReached(source + i + 32), limitsReached(source + i + 48));
            counts = _mm256_sub_epi8(counts, _mm256_add_epi8(first, second));
        }
        extra += ByteSum(counts);
    }
    return i + extra + FormBytesPlain(source + i, units - i);
}

// The bytes 80-BF are the continuation bytes; any other starts a sequence. Counted in byte lanes,
// 64 bytes a round, summed before they can overflow.
std::size_t StartsAvx2(const unsigned char* source, std::size_t bytes) {
    const __m256i aboveContinuation = _mm256_set1_epi8(-64);
    std::size_t continuations = 0;
    std::size_t i = 0;
    while (bytes - i >= 64) {
        // At most two a lane a round: 127 rounds stay below 256.
        __m256i counts = _mm256_setzero_si256();
        for (int round = 0; round < 127 && bytes - i >= 64; ++round, i += 64) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i + 32));
            counts = _mm256_sub_epi8(counts, _mm256_cmpgt_epi8(aboveContinuation, a));
            counts = _mm256_sub_epi8(counts, _mm256_cmpgt_epi8(aboveContinuation, b));
        }
        const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
        const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
        continuations += static_cast<std::size_t>(_mm_cvtsi128_si64(_mm_add_epi64(half, _mm_unpackhi_epi64(half, half))));
    }
    return i - continuations + StartsPlain(source + i, bytes - i);
}

}  // namespace utf8_kernels
