#pragma once

#include <immintrin.h>

#include <bit>
#include <cstddef>

#include "Utf8ShuffleTables.h"

// Blocks of the AVX2 kernels, shared with the AVX-512 ones; included only by files built with
// -mavx2 or more.
namespace utf8_kernels {
namespace {

inline __m128i LoadShuffle(const std::array<std::uint8_t, 16>& shuffle) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle.data()));
}

inline std::size_t Count(unsigned mask) { return static_cast<std::size_t>(std::popcount(mask)); }

// Sixteen units, none above 0x7FF: each as a two-byte word, then the ASCII ones' second bytes
// squeezed out. Stores up to 32 bytes; returns the bytes of the forms.
inline std::size_t EncodeTwoByteBlock(__m256i u, unsigned char* out) {
    const __m256i ascii = _mm256_cmpgt_epi16(_mm256_set1_epi16(0x80), u);
    const __m256i lead = _mm256_or_si256(_mm256_srli_epi16(u, 6), _mm256_set1_epi16(0xC0));
    const __m256i last = _mm256_or_si256(_mm256_and_si256(u, _mm256_set1_epi16(0x3F)), _mm256_set1_epi16(0x80));
    const __m256i words = _mm256_blendv_epi8(_mm256_or_si256(lead, _mm256_slli_epi16(last, 8)), u, ascii);
    // Bits 0-7: units 0-7 are ASCII; bits 16-23: units 8-15.
    const auto mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_packs_epi16(ascii, ascii)));
    const unsigned low = mask & 0xFF, high = (mask >> 16) & 0xFF;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm256_castsi256_si128(words), LoadShuffle(kTwoByteShuffles[low])));
    const std::size_t first = 16 - Count(low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + first),
                     _mm_shuffle_epi8(_mm256_extracti128_si256(words, 1), LoadShuffle(kTwoByteShuffles[high])));
    return first + 16 - Count(high);
}

// Eight units of any kind: each as a four-byte word holding its form, then the gaps squeezed out
// four units at a time. Stores up to 28 bytes; returns the bytes of the forms.
inline std::size_t EncodeThreeByteBlock(__m128i units, unsigned char* out) {
    const __m256i u = _mm256_cvtepu16_epi32(units);
    const __m256i twoOrMore = _mm256_cmpgt_epi32(u, _mm256_set1_epi32(0x7F));
    const __m256i three = _mm256_cmpgt_epi32(u, _mm256_set1_epi32(0x7FF));
    const __m256i last = _mm256_or_si256(_mm256_and_si256(u, _mm256_set1_epi32(0x3F)), _mm256_set1_epi32(0x80));
    const __m256i middle =
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi32(u, 6), _mm256_set1_epi32(0x3F)), _mm256_set1_epi32(0x80));
    const __m256i twoForm = _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(u, 6), _mm256_set1_epi32(0xC0)),
                                            _mm256_slli_epi32(last, 8));
    const __m256i threeForm =
        _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(u, 12), _mm256_set1_epi32(0xE0)),
                        _mm256_or_si256(_mm256_slli_epi32(middle, 8), _mm256_slli_epi32(last, 16)));
    const __m256i forms = _mm256_blendv_epi8(_mm256_blendv_epi8(u, twoForm, twoOrMore), threeForm, three);
    const auto longer = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(twoOrMore)));
    const auto longest = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(three)));
    const unsigned low = (longer & 0xF) | (longest & 0xF) << 4;
    const unsigned high = (longer >> 4) | (longest >> 4) << 4;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm256_castsi256_si128(forms), LoadShuffle(kThreeByteShuffles[low])));
    const std::size_t first = 4 + Count(low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + first),
                     _mm_shuffle_epi8(_mm256_extracti128_si256(forms, 1), LoadShuffle(kThreeByteShuffles[high])));
    return first + 4 + Count(high);
}

// Sixteen units starting at a unit boundary, with room for 96 bytes; returns the bytes written.
inline std::size_t EncodeSixteen(__m256i u, unsigned char* out) {
    if (_mm256_testz_si256(u, _mm256_set1_epi16(static_cast<short>(0xFF80)))) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_packus_epi16(_mm256_castsi256_si128(u), _mm256_extracti128_si256(u, 1)));
        return 16;
    }
    if (_mm256_testz_si256(u, _mm256_set1_epi16(static_cast<short>(0xF800)))) return EncodeTwoByteBlock(u, out);
    const std::size_t first = EncodeThreeByteBlock(_mm256_castsi256_si128(u), out);
    return first + EncodeThreeByteBlock(_mm256_extracti128_si256(u, 1), out + first);
}

// The sequences that begin in the sixteen bytes at s, which begin a sequence, when every byte
// 0x80-0xBF among them is a continuation byte its lead asks for: then every sequence starts
// where its predecessor ends, whatever the order of reading. Each position is decoded as though
// a sequence ended there and the ends are kept. Stores up to sixteen units; returns the bytes
// used (14 to 16, leaving out a sequence the window cuts), or 0 for a window these rules cannot
// take, which goes one sequence at a time.
inline std::size_t DecodeWindow(const unsigned char* s, char16_t* out, std::size_t& written) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
    const auto continuation = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))));
    const unsigned lead = high & ~continuation;
    const unsigned lead3 = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(v, _mm_set1_epi8(-33)))) & high;
    if (continuation != (((lead << 1) | (lead3 << 2)) & 0xFFFF)) return 0;
    const std::size_t used = (lead & 0x8000) ? 15 : (lead3 & 0x4000) ? 14 : 16;
    const unsigned ends = ((~high & 0xFFFF) | (continuation & ~(continuation >> 1))) & ((1u << used) - 1);

    const __m256i cur = _mm256_cvtepu8_epi16(v);
    const __m256i prev = _mm256_cvtepu8_epi16(_mm_slli_si128(v, 1));
    const __m256i prev2 = _mm256_cvtepu8_epi16(_mm_slli_si128(v, 2));
    const __m256i low6 = _mm256_and_si256(cur, _mm256_set1_epi16(0x3F));
    const __m256i two = _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(prev, _mm256_set1_epi16(0x1F)), 6), low6);
    const __m256i three = _mm256_or_si256(
        _mm256_or_si256(_mm256_slli_epi16(prev2, 12), _mm256_slli_epi16(_mm256_and_si256(prev, _mm256_set1_epi16(0x3F)), 6)),
        low6);
    const __m256i afterContinuation =
        _mm256_cmpeq_epi16(_mm256_and_si256(prev, _mm256_set1_epi16(0xC0)), _mm256_set1_epi16(0x80));
    const __m256i ascii = _mm256_cmpgt_epi16(_mm256_set1_epi16(0x80), cur);
    const __m256i units = _mm256_blendv_epi8(_mm256_blendv_epi8(two, three, afterContinuation), cur, ascii);

    const unsigned low = ends & 0xFF, upper = ends >> 8;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_shuffle_epi8(_mm256_castsi256_si128(units), LoadShuffle(kWordShuffles[low])));
    const std::size_t first = Count(low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + first),
                     _mm_shuffle_epi8(_mm256_extracti128_si256(units, 1), LoadShuffle(kWordShuffles[upper])));
    written += first + Count(upper);
    return used;
}

}  // namespace
}  // namespace utf8_kernels
