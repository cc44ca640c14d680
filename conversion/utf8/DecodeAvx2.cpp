#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "MisplacedBlock.h"
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"
#include "Utf8ShuffleTables.h"

namespace utf8_kernels {
namespace {

inline __m256i Load(const unsigned char* s) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)); }

// The 32 positions at s read as sequence starts, as the units' low bytes and high bytes. A
// two-byte lead gives the high byte's three bits and the low byte's top two, its continuation
// byte the low six; behind a three-byte lead the two continuation bytes play those parts, and
// the lead gives the high byte's top four bits. The shifts move 16-bit lanes; the masks keep
// each byte's own bits.
struct UnitBytes {
    __m256i low, high;
};

inline UnitBytes Units(const unsigned char* s, __m256i first, bool withThreeByteLeads) {
    __m256i lead = first, rest = Load(s + 1), top = _mm256_setzero_si256();
    if (withThreeByteLeads) {
        const __m256i three = _mm256_cmpgt_epi8(first, _mm256_set1_epi8(-33));
        lead = _mm256_blendv_epi8(first, rest, three);
        rest = _mm256_blendv_epi8(rest, Load(s + 2), three);
        const __m256i shifted = _mm256_slli_epi16(first, 4);
        top = _mm256_and_si256(_mm256_and_si256(shifted, _mm256_set1_epi8(static_cast<char>(0xF0))), three);
    }
    const __m256i leadBits = _mm256_and_si256(_mm256_slli_epi16(lead, 6), _mm256_set1_epi8(static_cast<char>(0xC0)));
    const __m256i low = _mm256_or_si256(leadBits, _mm256_and_si256(rest, _mm256_set1_epi8(0x3F)));
    const __m256i high = _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(lead, 2), _mm256_set1_epi8(0x0F)), top);
    // ASCII bytes, sign bit clear, are their own units.
    return {_mm256_blendv_epi8(first, low, first), _mm256_blendv_epi8(_mm256_setzero_si256(), high, first)};
}

inline __m128i LoadShuffle(unsigned keep) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kWordShuffles[keep].data()));
}

// Stores the eight units of `units` that `keep` marks, in order; returns how many.
inline std::size_t StoreKept(__m128i units, unsigned keep, char16_t* out) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(units, LoadShuffle(keep)));
    return static_cast<std::size_t>(std::popcount(keep));
}

// Stores the units of the 32 positions at s that `starts` marks, in order; returns how many.
inline std::size_t StoreUnits(const unsigned char* s, __m256i first, bool withThreeByteLeads, unsigned starts,
                              char16_t* out) {
    const UnitBytes u = Units(s, first, withThreeByteLeads);
    // Lanes of eight units: positions 0-7 and 16-23, then 8-15 and 24-31.
    const __m256i even = _mm256_unpacklo_epi8(u.low, u.high), odd = _mm256_unpackhi_epi8(u.low, u.high);
    std::size_t n = StoreKept(_mm256_castsi256_si128(even), starts & 0xFF, out);
    n += StoreKept(_mm256_castsi256_si128(odd), starts >> 8 & 0xFF, out + n);
    n += StoreKept(_mm256_extracti128_si256(even, 1), starts >> 16 & 0xFF, out + n);
    return n + StoreKept(_mm256_extracti128_si256(odd, 1), starts >> 24, out + n);
}

}  // namespace

// 32 bytes at a time, the way DecodeAvx512 takes 64: a well-shaped block is decoded at every
// position and its sequence starts kept; blocks follow each other every 32 bytes, carrying over
// the continuation bytes the last sequence of a block runs into the next.
std::ptrdiff_t DecodeAvx2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    std::size_t i = 0;
    std::size_t written = 0;
    // Bit 0: byte i is the last sequence's continuation byte, already decoded; bit 1: byte i + 1.
    unsigned carried = 0;
    while (bytes - i >= 32 && limit - written >= 32) {
        // ASCII 64 bytes a step while it lasts: one test, and stores that need not wait for it.
        while (carried == 0 && bytes - i >= 64 && limit - written >= 64) {
            const __m256i a = Load(source + i), b = Load(source + i + 32);
            if (_mm256_movemask_epi8(_mm256_or_si256(a, b)) != 0) break;
            auto* out = reinterpret_cast<__m256i*>(dest + written);
            _mm256_storeu_si256(out, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(a)));
            _mm256_storeu_si256(out + 1, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1)));
            _mm256_storeu_si256(out + 2, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)));
            _mm256_storeu_si256(out + 3, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)));
            written += 64;
            i += 64;
        }
        if (bytes - i < 32 || limit - written < 32) break;
        const unsigned char* s = source + i;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const auto high = static_cast<unsigned>(_mm256_movemask_epi8(v));
        if ((high | carried) == 0) [[likely]] {
            auto* out = reinterpret_cast<__m256i*>(dest + written);
            _mm256_storeu_si256(out, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
            _mm256_storeu_si256(out + 1, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
            written += 32;
            i += 32;
            continue;
        }
        // Units are read three bytes at a time.
        if (bytes - i < 34) break;
        const auto continuation =
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(_mm256_set1_epi8(-64), v)));
        const unsigned lead = high & ~continuation;
        const unsigned lead3 =
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(v, _mm256_set1_epi8(-33)))) & high;
        const unsigned misplaced = continuation ^ (lead << 1 | lead3 << 2 | carried);
        if (misplaced == 0) {
            written += StoreUnits(s, v, lead3 != 0, ~continuation, dest + written);
            i += 32;
            carried = lead >> 31 | lead3 >> 30;
            continue;
        }
        // At most 32 sequences, within the bytes and room the loop keeps.
        if (!DecodeMisplaced(source, i, dest, written, misplaced, carried)) return kMalformed;
    }
    if (!SkipCarried(source, i, carried)) return kMalformed;
    const std::ptrdiff_t rest = DecodePlain(dest + written, limit - written, source + i, bytes - i);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace utf8_kernels
