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

// Sixteen units of any kind, each in a dword as its three-byte form, the bits of its three bytes
// picked by one multishift and marked by one ternary op, then mended where shorter: a two-byte
// form is the last two with the lead's mark, an ASCII one the unit alone in the last byte. The
// kept bytes are squeezed out by one compression; stores 64 bytes.
inline std::size_t EncodeAny(__m256i units, unsigned char* out) {
    const __m512i u = _mm512_cvtepu16_epi32(units);
    // Bits 12-19, 6-13 and 0-7 of each unit, in its dword's first three bytes.
    const __m512i picks = _mm512_set1_epi64(0x2020262C0000060C);
    const __m512i fields = _mm512_multishift_epi64_epi8(picks, u);
    const __m512i threeForm = _mm512_ternarylogic_epi32(fields, _mm512_set1_epi32(0x003F3F0F),
                                                        _mm512_set1_epi32(0x008080E0), 0xEA);
    const __mmask16 two = _mm512_cmpge_epu32_mask(u, _mm512_set1_epi32(0x80));
    const __mmask16 three = _mm512_cmpge_epu32_mask(u, _mm512_set1_epi32(0x800));
    __m512i forms = _mm512_mask_or_epi32(threeForm, two & ~three, threeForm, _mm512_set1_epi32(0x4000));
    forms = _mm512_mask_mov_epi32(forms, static_cast<__mmask16>(~two), _mm512_slli_epi32(u, 16));
    const std::uint64_t keep = 0x4444444444444444u | _pdep_u64(two, 0x2222222222222222u) | _pdep_u64(three, kEveryDword);
    _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, forms));
    return Kept(keep);
}

}  // namespace

// 64 units a step, by the narrowest form that takes them all: ASCII packed at once, two-byte forms
// as words 32 at a time, and any forms as dwords 16 at a time, the bytes past each form squeezed
// out by one compression. One choice for all 64 units keeps the branches few and alike in text of
// one script, and mixed text, whose three-byte forms come every few dozen units, goes by dwords
// throughout rather than by a choice for each 32 that would follow its data.
std::size_t EncodeAvx512(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    // Four blocks of sixteen: three of 48 bytes and the last one's 64-byte store.
    constexpr std::size_t kReach = 3 * 48 + 64;
    const __m512i order = _mm512_setr_epi64(0, 2, 4, 6, 1, 3, 5, 7);
    std::size_t i = 0;
    std::size_t written = 0;
    // After a step with three-byte forms, the next few take dwords untested: in mixed text the
    // steps between them with none would otherwise turn the choice at random.
    constexpr unsigned kAnyAfterThree = 8;
    unsigned anyLeft = 0;
    while (units - i >= 64 && room - written >= kReach) {
        const __m512i a = _mm512_loadu_si512(source + i);
        const __m512i b = _mm512_loadu_si512(source + i + 32);
        const __m512i both = _mm512_or_si512(a, b);
        unsigned char* out = dest + written;
        if (anyLeft == 0 && _mm512_test_epi16_mask(both, _mm512_set1_epi16(static_cast<short>(0xFF80))) == 0) {
            _mm512_storeu_si512(out, _mm512_permutexvar_epi64(order, _mm512_packus_epi16(a, b)));
            written += 64;
        } else if (anyLeft == 0 && _mm512_test_epi16_mask(both, _mm512_set1_epi16(static_cast<short>(0xF800))) == 0) {
            const std::size_t first = EncodeTwoByte(a, out);
            written += first + EncodeTwoByte(b, out + first);
        } else {
            anyLeft = _mm512_test_epi16_mask(both, _mm512_set1_epi16(static_cast<short>(0xF800))) != 0 ? kAnyAfterThree
                                                                                                      : anyLeft - 1;
            std::size_t n = EncodeAny(_mm512_castsi512_si256(a), out);
            n += EncodeAny(_mm512_extracti64x4_epi64(a, 1), out + n);
            n += EncodeAny(_mm512_castsi512_si256(b), out + n);
            written += n + EncodeAny(_mm512_extracti64x4_epi64(b, 1), out + n);
        }
        i += 64;
    }
    return written + EncodeAvx2(dest + written, room - written, source + i, units - i);
}

}  // namespace utf8_kernels
