// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "MisplacedBlock.h"
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {
namespace {

inline __m512i Load(const unsigned char* s) { return _mm512_loadu_si512(s); }

// Byte shuffles of two registers (low bytes, high bytes) into the words of positions `from` to
// from + 31.
constexpr auto kWords = [] {
    std::array<std::array<std::uint8_t, 64>, 2> words{};
    for (unsigned half = 0; half < 2; ++half)
        for (unsigned k = 0; k < 32; ++k) {
            words[half][2 * k] = static_cast<std::uint8_t>(32 * half + k);
            words[half][2 * k + 1] = static_cast<std::uint8_t>(64 + 32 * half + k);
        }
    return words;
}();

// Stores the units of the 64 positions at s that `starts` marks, in order, each read as a sequence
// starting there: the bytes as DecodeAvx2's Units takes them, in byte lanes, then made words and
// compressed. Returns how many.
inline std::size_t StoreUnits(const unsigned char* s, __m512i first, __mmask64 high, __mmask64 three,
                              std::uint64_t starts, char16_t* out) {
    const __m512i second = Load(s + 1);
    const __m512i lead = _mm512_mask_blend_epi8(three, first, second);
    const __m512i rest = _mm512_mask_blend_epi8(three, second, Load(s + 2));
    const __m512i top = _mm512_maskz_mov_epi8(three, _mm512_and_si512(_mm512_slli_epi16(first, 4), _mm512_set1_epi8(static_cast<char>(0xF0))));
    const __m512i leadBits = _mm512_and_si512(_mm512_slli_epi16(lead, 6), _mm512_set1_epi8(static_cast<char>(0xC0)));
    const __m512i low = _mm512_or_si512(leadBits, _mm512_and_si512(rest, _mm512_set1_epi8(0x3F)));
    const __m512i highBits = _mm512_or_si512(_mm512_and_si512(_mm512_srli_epi16(lead, 2), _mm512_set1_epi8(0x0F)), top);
    // ASCII bytes, sign bit clear, are their own units.
    const __m512i lowBytes = _mm512_mask_blend_epi8(high, first, low);
    const __m512i highBytes = _mm512_maskz_mov_epi8(high, highBits);
    const __m512i front = _mm512_permutex2var_epi8(lowBytes, _mm512_loadu_si512(kWords[0].data()), highBytes);
    const __m512i back = _mm512_permutex2var_epi8(lowBytes, _mm512_loadu_si512(kWords[1].data()), highBytes);
    const auto frontStarts = static_cast<__mmask32>(starts);
    const std::size_t n = static_cast<std::size_t>(std::popcount(static_cast<std::uint32_t>(starts)));
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi16(frontStarts, front));
    _mm512_storeu_si512(out + n, _mm512_maskz_compress_epi16(static_cast<__mmask32>(starts >> 32), back));
    return n + static_cast<std::size_t>(std::popcount(starts >> 32));
}

}  // namespace

// 64 bytes at a time, as DecodeAvx2 takes 32: a well-shaped block is decoded at every position and
// its sequence starts kept, by one byte compression of each half; blocks follow each other every
// 64 bytes, carrying over the continuation bytes the last sequence of a block runs into the next.
std::ptrdiff_t DecodeAvx512(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    std::size_t i = 0;
    std::size_t written = 0;
    // Bit 0: byte i is the last sequence's continuation byte, already decoded; bit 1: byte i + 1.
    std::uint64_t carried = 0;
    while (bytes - i >= 64 && limit - written >= 64) {
        const unsigned char* s = source + i;
        const __m512i v = Load(s);
        const __mmask64 high = _mm512_movepi8_mask(v);
        if ((high | carried) == 0) {
            _mm512_storeu_si512(dest + written, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(v)));
            _mm512_storeu_si512(dest + written + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(v, 1)));
            written += 64;
            i += 64;
            // Then 128 bytes a step while ASCII lasts: one test, and stores that need not wait for
            // it. Entered only from an ASCII block, so that it is no branch on data in other text.
            while (bytes - i >= 128 && limit - written >= 128) {
                const __m512i a = Load(source + i), b = Load(source + i + 64);
                if (_mm512_movepi8_mask(_mm512_or_si512(a, b)) != 0) break;
                char16_t* out = dest + written;
                _mm512_storeu_si512(out, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(a)));
                _mm512_storeu_si512(out + 32, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(a, 1)));
                _mm512_storeu_si512(out + 64, _mm512_cvtepu8_epi16(_mm512_castsi512_si256(b)));
                _mm512_storeu_si512(out + 96, _mm512_cvtepu8_epi16(_mm512_extracti64x4_epi64(b, 1)));
                written += 128;
                i += 128;
            }
            continue;
        }
        // Units are read three bytes at a time.
        if (bytes - i < 66) break;
        const __mmask64 lead = _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xC0)));
        const __mmask64 lead3 = _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xE0)));
        const std::uint64_t continuation = high & ~lead;
        const std::uint64_t misplaced = continuation ^ (lead << 1 | lead3 << 2 | carried);
        if (misplaced == 0) {
            written += StoreUnits(s, v, high, lead3, ~continuation, dest + written);
            i += 64;
            carried = lead >> 63 | lead3 >> 62;
            continue;
        }
        // At most 64 sequences, within the bytes and room the loop keeps.
        if (!DecodeMisplaced(source, i, dest, written, misplaced, carried)) return kMalformed;
    }
    if (!SkipCarried(source, i, carried)) return kMalformed;
    const std::ptrdiff_t rest = DecodeAvx2(dest + written, limit - written, source + i, bytes - i);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace utf8_kernels
