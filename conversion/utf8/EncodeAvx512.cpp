// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <bit>
#include <cstdint>

#include "Utf8Kernels.h"

namespace utf8_kernels {
namespace {

// The first byte of each form is always kept; past it, a byte is kept when its top bit is set,
// which marks a continuation byte and is clear in the zero bytes past a shorter form.
constexpr std::uint64_t kEveryWord = 0x5555555555555555u;
constexpr std::uint64_t kEveryDword = 0x1111111111111111u;

std::size_t Kept(std::uint64_t keep) { return static_cast<std::size_t>(std::popcount(keep)); }

// Thirty-two units, none above 0x7FF, each as its form in a word, lead byte first; stores 64 bytes.
inline std::size_t EncodeTwoByte(__m512i u, unsigned char* out) {
    const __mmask32 two = _mm512_cmpge_epu16_mask(u, _mm512_set1_epi16(0x80));
    const __m512i lead = _mm512_or_si512(_mm512_srli_epi16(u, 6), _mm512_set1_epi16(0xC0));
    const __m512i last = _mm512_or_si512(_mm512_and_si512(u, _mm512_set1_epi16(0x3F)), _mm512_set1_epi16(0x80));
    const __m512i words = _mm512_mask_blend_epi16(two, u, _mm512_or_si512(lead, _mm512_slli_epi16(last, 8)));
    const std::uint64_t keep = _mm512_movepi8_mask(words) | kEveryWord;
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, words));
    return Kept(keep);
}

// Sixteen units of any kind, each as its form in a dword, lead byte first; stores 64 bytes.
inline std::size_t EncodeAny(__m256i units, unsigned char* out) {
    const __m512i u = _mm512_cvtepu16_epi32(units);
    const __mmask16 two = _mm512_cmpge_epu32_mask(u, _mm512_set1_epi32(0x80));
    const __mmask16 three = _mm512_cmpge_epu32_mask(u, _mm512_set1_epi32(0x800));
    const __m512i last = _mm512_or_si512(_mm512_and_si512(u, _mm512_set1_epi32(0x3F)), _mm512_set1_epi32(0x80));
    const __m512i middle =
        _mm512_or_si512(_mm512_and_si512(_mm512_srli_epi32(u, 6), _mm512_set1_epi32(0x3F)), _mm512_set1_epi32(0x80));
    const __m512i twoForm = _mm512_or_si512(_mm512_or_si512(_mm512_srli_epi32(u, 6), _mm512_set1_epi32(0xC0)),
                                            _mm512_slli_epi32(last, 8));
    const __m512i threeForm = _mm512_or_si512(_mm512_or_si512(_mm512_srli_epi32(u, 12), _mm512_set1_epi32(0xE0)),
                                              _mm512_or_si512(_mm512_slli_epi32(middle, 8), _mm512_slli_epi32(last, 16)));
    const __m512i forms = _mm512_mask_blend_epi32(three, _mm512_mask_blend_epi32(two, u, twoForm), threeForm);
    const std::uint64_t keep = _mm512_movepi8_mask(forms) | kEveryDword;
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, forms));
    return Kept(keep);
}

}  // namespace

// 32 units a block, by the narrowest form that takes them all: ASCII packed, two-byte forms as
// words, or any forms as dwords sixteen at a time, the bytes past each form squeezed out by one
// compression.
std::size_t EncodeAvx512(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    // A block's last store reaches 64 bytes past the 48 of the forms before it.
    constexpr std::size_t kReach = 112;
    std::size_t i = 0;
    std::size_t written = 0;
    while (units - i >= 32 && room - written >= kReach) {
        const __m512i u = _mm512_loadu_si512(source + i);
        unsigned char* out = dest + written;
        if (_mm512_test_epi16_mask(u, _mm512_set1_epi16(static_cast<short>(0xFF80))) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm512_cvtepi16_epi8(u));
            written += 32;
        } else if (_mm512_test_epi16_mask(u, _mm512_set1_epi16(static_cast<short>(0xF800))) == 0) {
            written += EncodeTwoByte(u, out);
        } else {
            const std::size_t first = EncodeAny(_mm512_castsi512_si256(u), out);
            written += first + EncodeAny(_mm512_extracti64x4_epi64(u, 1), out + first);
        }
        i += 32;
    }
    return written + EncodeAvx2(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
