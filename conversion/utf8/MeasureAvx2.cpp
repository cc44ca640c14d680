#include <immintrin.h>

#include <cstdint>

#include "Utf8Kernels.h"

namespace utf8_kernels {

namespace {

// Sums the 16-bit lanes of counts, none above 0x7FFF.
std::size_t LaneSum(__m256i counts) {
    const __m256i pairs = _mm256_madd_epi16(counts, _mm256_set1_epi16(1));
    const __m128i four = _mm_add_epi32(_mm256_castsi256_si128(pairs), _mm256_extracti128_si256(pairs, 1));
    const __m128i two = _mm_add_epi32(four, _mm_shuffle_epi32(four, 0x4E));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_add_epi32(two, _mm_shuffle_epi32(two, 0xB1))));
}

}  // namespace

// Each unit is one byte, and one more for each of the limits 0x80 and 0x800 it reaches, counted
// in 16-bit lanes that are summed before they can overflow.
std::size_t FormBytesAvx2(const char16_t* source, std::size_t units) {
    // Unsigned comparison by the signed one, with the top bit flipped.
    const __m256i flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    const __m256i below80 = _mm256_set1_epi16(static_cast<short>(0x807F));
    const __m256i below800 = _mm256_set1_epi16(static_cast<short>(0x87FF));
    std::size_t extra = 0;
    std::size_t i = 0;
    while (units - i >= 16) {
        // At most two a lane a round: 8192 rounds stay below 0x7FFF.
        __m256i counts = _mm256_setzero_si256();
        for (int round = 0; round < 8192 && units - i >= 16; ++round, i += 16) {
            const __m256i u = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i)), flip);
            counts = _mm256_sub_epi16(counts, _mm256_cmpgt_epi16(u, below80));
            counts = _mm256_sub_epi16(counts, _mm256_cmpgt_epi16(u, below800));
        }
        extra += LaneSum(counts);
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
