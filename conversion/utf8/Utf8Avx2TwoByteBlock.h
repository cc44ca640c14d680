#pragma once

#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "Utf8ShuffleTables.h"

// The AVX2 encoder's block for text of one- and two-byte forms only, such as Cyrillic; included
// only by files built with -mavx2 or more.
namespace utf8_kernels {
namespace {

// Made once per call of the kernel and hidden from GCC, which would otherwise build each one
// again in every block (see MixedConstants).
struct TwoByteConstants {
    __m256i asciiEnd = _mm256_set1_epi16(0x80);
    __m256i payloadBits = _mm256_set1_epi16(0x3F);
    __m256i leadMark = _mm256_set1_epi16(0xC0);

    TwoByteConstants() { asm("" : "+x"(asciiEnd), "+x"(payloadBits), "+x"(leadMark)); }
};

// Each unit, none above 0x7FF, as a word of its lead byte then its last byte; an ASCII unit's
// last byte is the unit itself. The word is negative exactly when the unit takes two bytes.
inline __m256i LeadLastWords(__m256i u, const TwoByteConstants& c) {
    // 0x80 for a unit that is not ASCII, else the unit: it is the last byte's top bits either way.
    const __m256i last = _mm256_or_si256(_mm256_min_epu16(u, c.asciiEnd), _mm256_and_si256(u, c.payloadBits));
    const __m256i lead = _mm256_or_si256(_mm256_srli_epi16(u, 6), c.leadMark);
    return _mm256_or_si256(lead, _mm256_slli_epi16(last, 8));
}

// Eight words squeezed by the shuffle at byte `row` of kLeadLastShuffles, 16 times their mask.
inline void StoreLeadLast(__m128i words, std::uint64_t row, unsigned char* out) {
    const auto* table = reinterpret_cast<const unsigned char*>(kLeadLastShuffles.data());
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(table + row));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(words, shuffle));
}

// Thirty-two units, none above 0x7FF, with room for 64 bytes; returns the bytes of the forms.
// One mask serves all four groups of eight: the words saturated to bytes keep their signs.
inline std::size_t EncodeTwoByteThirtyTwo(__m256i a, __m256i b, unsigned char* out, const TwoByteConstants& c) {
    const __m256i wordsA = LeadLastWords(a, c);
    const __m256i wordsB = LeadLastWords(b, c);
    // Bits 0-7: units 0-7 of a take two bytes; 8-15: units 0-7 of b; 16-23: 8-15 of a; 24-31: 8-15 of b.
    const auto two = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(wordsA, wordsB)));
    const std::uint64_t rows = std::uint64_t{two} << 4;
    // Unsigned, so that the offsets need no widening on the way to an address.
    const auto count = [](std::uint32_t bits) { return static_cast<unsigned>(std::popcount(bits)); };
    StoreLeadLast(_mm256_castsi256_si128(wordsA), rows & 0xFF0, out);
    StoreLeadLast(_mm256_extracti128_si256(wordsA, 1), rows >> 16 & 0xFF0, out + (8u + count(two & 0xFF)));
    StoreLeadLast(_mm256_castsi256_si128(wordsB), rows >> 8 & 0xFF0, out + (16u + count(two & 0xFF00FF)));
    StoreLeadLast(_mm256_extracti128_si256(wordsB, 1), rows >> 24 & 0xFF0, out + (24u + count(two & 0xFFFFFF)));
    return 32u + count(two);
}

}  // namespace
}  // namespace utf8_kernels
