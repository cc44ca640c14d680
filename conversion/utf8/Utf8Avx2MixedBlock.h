#pragma once

#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "Utf8ShuffleTables.h"

// The AVX2 encoder's block for text that mixes all three lengths of form; included only by
// files built with -mavx2 or more.
namespace utf8_kernels {
namespace {

// Four words squeezed by the shuffle at byte `row` of kLastFirstShuffles, 16 times their lengths.
inline void StoreSqueezed(__m128i words, std::uint32_t row, unsigned char* out) {
    const auto* table = reinterpret_cast<const unsigned char*>(kLastFirstShuffles.data());
    const __m128i shuffle = _mm_load_si128(reinterpret_cast<const __m128i*>(table + row));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(words, shuffle));
}

// The block's constants, made once per call of the kernel. Left to itself, GCC 12 builds each one
// again in every block from an immediate (three instructions); the empty asm hides their values,
// so they stay in registers: mixed text about 13% faster.
struct MixedConstants {
    __m256i highBytes = _mm256_set1_epi16(static_cast<short>(0xFF00));
    __m256i asciiEnd = _mm256_set1_epi16(0x80);
    __m256i threeFrom = _mm256_set1_epi16(0x7800);
    __m256i payloadBits = _mm256_set1_epi16(0x3F3F);
    __m256i twoMarks = _mm256_set1_epi16(static_cast<short>(0xC000));
    __m256i threeMarks = _mm256_set1_epi16(static_cast<short>(0x8000));
    __m256i leadMark = _mm256_set1_epi16(0xE0);

    MixedConstants() {
        asm("" : "+x"(highBytes), "+x"(asciiEnd), "+x"(threeFrom), "+x"(payloadBits), "+x"(twoMarks),
            "+x"(threeMarks), "+x"(leadMark));
    }
};

// Sixteen units of any kind, with room for 52 bytes; returns the bytes of the forms. Each unit's
// bytes are worked out in 16-bit lanes, last byte low, then widened to a four-byte word beside
// the lead of its three-byte form, and every four words are squeezed by one shuffle.
inline std::size_t EncodeMixedSixteen(__m256i u, unsigned char* out, const MixedConstants& c) {
    // 0x80 for a unit that is not ASCII, else the unit: it is the last byte's top bits either way.
    const __m256i top = _mm256_min_epu16(u, c.asciiEnd);
    // Top bit of the high byte: the unit takes three bytes.
    const __m256i three = _mm256_adds_epu16(u, c.threeFrom);
    // Bits 0-5 and 6-11 of the unit in the low and high bytes.
    const __m256i payload =
        _mm256_and_si256(_mm256_blendv_epi8(u, _mm256_slli_epi16(u, 2), c.highBytes), c.payloadBits);
    const __m256i marks = _mm256_blendv_epi8(c.twoMarks, c.threeMarks, three);
    const __m256i lastTwo = _mm256_or_si256(payload, _mm256_or_si256(top, marks));
    const __m256i lead = _mm256_or_si256(_mm256_srli_epi16(u, 12), c.leadMark);
    // Bit 2k: unit k takes two bytes or more; bit 2k+1: three.
    const auto lengths =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_blendv_epi8(top, three, c.highBytes)));
    // Units 0-3 and 8-11, then 4-7 and 12-15.
    const __m256i low = _mm256_unpacklo_epi16(lastTwo, lead);
    const __m256i high = _mm256_unpackhi_epi16(lastTwo, lead);
    // Each group's lengths times 16 at bits 4-11 of a shift of this.
    const std::uint64_t rows = std::uint64_t{lengths} << 4;
    // The bytes of the groups before one: the lengths below it shifted to the top, counted.
    const auto count = [](std::uint32_t bits) { return static_cast<unsigned>(std::popcount(bits)); };
    StoreSqueezed(_mm256_castsi256_si128(low), static_cast<std::uint32_t>(rows & 0xFF0), out);
    StoreSqueezed(_mm256_castsi256_si128(high), static_cast<std::uint32_t>(rows >> 8 & 0xFF0),
                  out + (4u + count(lengths << 24)));
    StoreSqueezed(_mm256_extracti128_si256(low, 1), static_cast<std::uint32_t>(rows >> 16 & 0xFF0),
                  out + (8u + count(lengths << 16)));
    StoreSqueezed(_mm256_extracti128_si256(high, 1), static_cast<std::uint32_t>(rows >> 24 & 0xFF0),
                  out + (12u + count(lengths << 8)));
    return 16u + count(lengths);
}

}  // namespace
}  // namespace utf8_kernels
