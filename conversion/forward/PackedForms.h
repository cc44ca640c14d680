#pragma once

// Packing forms padded to four bytes into UTF-8; for kernels built with AVX2.
#include <immintrin.h>

#include <array>

namespace forward {

// For four forms padded to four bytes, bit j saying whether form j has a second byte and bit 4 + j
// whether it has no third: the shuffle that packs the forms together. The packed forms take 12
// bytes at most, so the last byte of each shuffle, whose answer lies past them, holds their length.
inline constexpr auto kPackForms = [] {
    std::array<std::array<unsigned char, 16>, 256> shuffles{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        unsigned n = 0;
        for (unsigned j = 0; j < 4; ++j) {
            shuffles[bits][n++] = static_cast<unsigned char>(4 * j);
            if (bits & (1u << j)) shuffles[bits][n++] = static_cast<unsigned char>(4 * j + 1);
            if (!(bits & (1u << (4 + j)))) shuffles[bits][n++] = static_cast<unsigned char>(4 * j + 2);
        }
        shuffles[bits][15] = static_cast<unsigned char>(n);
        while (n < 15) shuffles[bits][n++] = 0x80;
    }
    return shuffles;
}();

// Packs a group of four forms in each lane by their bits in kPackForms, to the front of the lane.
inline __m256i PackForms(__m256i words, unsigned front, unsigned back) {
    const __m256i shuffle =
        _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kPackForms[front].data())),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPackForms[back].data())));
    return _mm256_shuffle_epi8(words, shuffle);
}

// The bytes a group of four forms packs to.
inline unsigned PackedLength(unsigned bits) { return kPackForms[bits][15]; }

}  // namespace forward
