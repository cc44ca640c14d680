#if defined(__x86_64__)

#include <immintrin.h>

#include <cstdint>

#include "BlockShape.h"
#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

constexpr unsigned kWidth = 64;

// Each byte's neighbour `distance` places to the left, zero in front of the first.
template <int distance>
__m512i PreviousBytes(__m512i block) {
    const __m512i lanesUp = _mm512_maskz_shuffle_i64x2(0xFC, block, block, 0x90);
    return _mm512_alignr_epi8(block, lanesUp, 16 - distance);
}

// A whole sequence's unit is its prefix's 64-unit row of the table indexed by its last byte, so
// each distinct prefix in the block (a two-byte lead, or a three-byte lead and its middle byte)
// costs one 64-entry permute.
__m512i LookUpSequences(__m512i block, std::uint64_t leads2, std::uint64_t leads3,
                        const unsigned char* here, const unsigned char* toPage) {
    const __m512i previous = PreviousBytes<1>(block);
    const __m512i twoBack = PreviousBytes<2>(block);
    __m512i out = block;
    while (leads2 != 0) {
        const unsigned lead = here[__builtin_ctzll(leads2)];
        const __m512i row = _mm512_loadu_si512(toPage + ((lead & 0x1Fu) << 6));
        const __m512i leadBytes = _mm512_set1_epi8(static_cast<char>(lead));
        out = _mm512_mask_permutexvar_epi8(out, _mm512_cmpeq_epi8_mask(previous, leadBytes), block, row);
        leads2 &= ~_mm512_cmpeq_epi8_mask(block, leadBytes);
    }
    while (leads3 != 0) {
        const auto k = static_cast<unsigned>(__builtin_ctzll(leads3));
        const unsigned lead = here[k];
        const unsigned middle = here[k + 1];
        const __m512i row =
            _mm512_loadu_si512(toPage + ((lead & 0x0Fu) << 12) + ((middle & 0x3Fu) << 6));
        const __m512i leadBytes = _mm512_set1_epi8(static_cast<char>(lead));
        const __m512i middleBytes = _mm512_set1_epi8(static_cast<char>(middle));
        const __mmask64 ends = _mm512_cmpeq_epi8_mask(twoBack, leadBytes) &
                               _mm512_cmpeq_epi8_mask(previous, middleBytes);
        out = _mm512_mask_permutexvar_epi8(out, ends, block, row);
        leads3 &= ~(ends >> 2);
    }
    return out;
}

}  // namespace

std::ptrdiff_t Utf8ToPageAvx512(const unsigned char* source, std::size_t bytes, char* dest,
                                const unsigned char* toPage) {
    std::size_t at = 0;
    std::size_t written = 0;
    while (at + kWidth <= bytes) {
        const unsigned char* here = source + at;
        const __m512i block = _mm512_loadu_si512(here);
        const std::uint64_t high = _mm512_movepi8_mask(block);
        if (high == 0) {
            _mm512_storeu_si512(dest + written, block);
            written += kWidth;
            at += kWidth;
            continue;
        }
        const std::uint64_t lead = _mm512_cmpge_epu8_mask(block, _mm512_set1_epi8(-64));
        const std::uint64_t lead3 = _mm512_cmpge_epu8_mask(block, _mm512_set1_epi8(-32));
        const std::uint64_t continuation = high & ~lead;
        BlockShape shape;
        if (!ShapeBlock(continuation, lead, lead3, kWidth, shape)) {
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
            continue;
        }
        // A three-byte lead whose last byte lies past the block is left to the next block.
        const __m512i out = LookUpSequences(block, lead & ~lead3, lead3 & (shape.kept >> 2), here, toPage);
        _mm512_storeu_si512(dest + written, _mm512_maskz_compress_epi8(shape.kept, out));
        written += static_cast<unsigned>(__builtin_popcountll(shape.kept));
        at += shape.consumed;
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
