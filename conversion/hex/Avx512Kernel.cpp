// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "HexKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <cstdint>

namespace hex {

namespace {

// The digits of 64 bytes, the first 32 bytes' in `first`. After the permute lane k holds bytes
// 8k to 8k+7 and 32+8k to 32+8k+7, so that the lanes' interleaves come out in order.
struct Digits {
    __m512i first, second;
};

[[gnu::always_inline]] inline Digits DigitsOf(__m512i bytes) {
    const __m512i table = _mm512_broadcast_i32x4(
        _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'));
    const __m512i nibble = _mm512_set1_epi8(0x0F);
    const __m512i block = _mm512_permutexvar_epi64(_mm512_setr_epi64(0, 4, 1, 5, 2, 6, 3, 7), bytes);
    const __m512i high = _mm512_shuffle_epi8(table, _mm512_and_si512(_mm512_srli_epi16(block, 4), nibble));
    const __m512i low = _mm512_shuffle_epi8(table, _mm512_and_si512(block, nibble));
    return {_mm512_unpacklo_epi8(high, low), _mm512_unpackhi_epi8(high, low)};
}

std::uint64_t FirstBytes(std::size_t n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

}  // namespace

// The tail goes through masked loads and stores, which touch no byte outside the mask.
std::size_t DigitsAvx512(const unsigned char* source, std::size_t count, char* dest) {
    char* out = dest;
    std::size_t i = 0;
    for (; count - i >= 64; i += 64, out += 128) {
        const Digits digits = DigitsOf(_mm512_loadu_si512(source + i));
        _mm512_storeu_si512(out, digits.first);
        _mm512_storeu_si512(out + 64, digits.second);
    }
    if (const std::size_t rest = count - i) {
        const Digits digits = DigitsOf(_mm512_maskz_loadu_epi8(FirstBytes(rest), source + i));
        _mm512_mask_storeu_epi8(out, FirstBytes(2 * rest), digits.first);
        if (rest > 32) _mm512_mask_storeu_epi8(out + 64, FirstBytes(2 * rest - 64), digits.second);
        out += 2 * rest;
    }
    return static_cast<std::size_t>(out - dest);
}

}  // namespace hex
#endif
