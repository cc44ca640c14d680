#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <array>
#include <cstdint>

namespace forward {

namespace {

__m512i Load(const unsigned char* bytes) { return _mm512_loadu_si512(bytes); }

// Byte j of each pair or quad: the j-th of `first`'s bytes, from 32 or 16 times the half or quarter on.
struct Indices {
    alignas(64) std::array<std::array<unsigned char, 64>, 2> pairs;
    alignas(64) std::array<std::array<unsigned char, 64>, 4> quads;
};

constexpr Indices kIndices = [] {
    Indices indices{};
    for (unsigned half = 0; half < 2; ++half)
        for (unsigned j = 0; j < 32; ++j) {
            indices.pairs[half][2 * j] = static_cast<unsigned char>(32 * half + j);
            indices.pairs[half][2 * j + 1] = static_cast<unsigned char>(64 + 32 * half + j);
        }
    for (unsigned quarter = 0; quarter < 4; ++quarter)
        for (unsigned j = 0; j < 16; ++j) {
            const auto own = static_cast<unsigned char>(16 * quarter + j);
            indices.quads[quarter][4 * j] = indices.quads[quarter][4 * j + 2] = indices.quads[quarter][4 * j + 3] = own;
            indices.quads[quarter][4 * j + 1] = static_cast<unsigned char>(64 + own);
        }
    return indices;
}();

constexpr std::uint64_t kEvery2 = 0x5555555555555555u;
constexpr std::uint64_t kEvery4 = 0x1111111111111111u;

}  // namespace

// Each plane of bytes 0x80-0xFF is one 128-entry lookup, and the forms are laid out as pairs,
// or as quads where a block has three-byte forms, then compressed by the mask of bytes in use.
std::size_t ConvertAvx512(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                          unsigned char* dest) {
    unsigned char* out = dest;
    std::size_t i = 0;
    // ASCII first, before the planes are loaded: a text of it pays for nothing else.
    while (count - i >= 64) {
        const __m512i block = Load(source + i);
        if (_mm512_movepi8_mask(block) != 0) break;
        _mm512_storeu_si512(out, block);
        out += 64;
        i += 64;
    }
    if (count - i < 64) {
        for (; i < count; ++i) out = PutForm(forms, source[i], out);
        return static_cast<std::size_t>(out - dest);
    }
    const __m512i plane0Low = Load(&forms.upper[0][0]), plane0High = Load(&forms.upper[0][64]);
    const __m512i plane1Low = Load(&forms.upper[1][0]), plane1High = Load(&forms.upper[1][64]);
    const __m512i plane2Low = Load(&forms.upper[2][0]), plane2High = Load(&forms.upper[2][64]);
    const __m512i pairs[2] = {Load(kIndices.pairs[0].data()), Load(kIndices.pairs[1].data())};
    const __m512i quads[4] = {Load(kIndices.quads[0].data()), Load(kIndices.quads[1].data()),
                              Load(kIndices.quads[2].data()), Load(kIndices.quads[3].data())};
    while (count - i >= 64) {
        const __m512i block = Load(source + i);
        const __mmask64 upper = _mm512_movepi8_mask(block);
        if (upper == 0) {
            _mm512_storeu_si512(out, block);
            out += 64;
            i += 64;
            continue;
        }
        const __m512i first = _mm512_mask_blend_epi8(upper, block, _mm512_permutex2var_epi8(plane0Low, block, plane0High));
        const __m512i second = _mm512_maskz_permutex2var_epi8(upper, plane1Low, block, plane1High);
        const __mmask64 two = _mm512_test_epi8_mask(second, second);
        const __m512i third = _mm512_maskz_permutex2var_epi8(upper, plane2Low, block, plane2High);
        const __mmask64 three = _mm512_test_epi8_mask(third, third);
        if (three == 0) {
            for (unsigned half = 0; half < 2; ++half) {
                const __m512i pair = _mm512_permutex2var_epi8(first, pairs[half], second);
                const std::uint64_t keep = kEvery2 | _pdep_u64(two >> (32 * half), ~kEvery2);
                _mm512_storeu_si512(out, _mm512_maskz_compress_epi8(keep, pair));
                out += __builtin_popcountll(keep);
            }
        } else {
            for (unsigned quarter = 0; quarter < 4; ++quarter) {
                const __m512i pair = _mm512_permutex2var_epi8(first, quads[quarter], second);
                const __m512i quad = _mm512_mask_permutexvar_epi8(pair, kEvery4 << 2, quads[quarter], third);
                const std::uint64_t keep = kEvery4 | _pdep_u64(two >> (16 * quarter), kEvery4 << 1) |
                                           _pdep_u64(three >> (16 * quarter), kEvery4 << 2);
                // Four whole stores could pass the room of 64 bytes' worst case, so only the kept.
                const auto length = static_cast<unsigned>(__builtin_popcountll(keep));
                _mm512_mask_storeu_epi8(out, _bzhi_u64(~std::uint64_t{0}, length), _mm512_maskz_compress_epi8(keep, quad));
                out += length;
            }
        }
        i += 64;
    }
    for (; i < count; ++i) out = PutForm(forms, source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace forward
#endif
