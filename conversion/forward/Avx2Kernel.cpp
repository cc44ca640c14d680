#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <array>

namespace forward {

namespace {

// For eight bytes turned into eight (first, second) pairs: the shuffle that drops the second byte
// of each pair whose bit is set, that is of each ASCII byte.
constexpr auto kDropAscii = [] {
    std::array<std::array<unsigned char, 16>, 256> shuffles{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned n = 0;
        for (unsigned j = 0; j < 8; ++j) {
            shuffles[mask][n++] = static_cast<unsigned char>(2 * j);
            if (!(mask & (1u << j))) shuffles[mask][n++] = static_cast<unsigned char>(2 * j + 1);
        }
        while (n < 16) shuffles[mask][n++] = 0x80;
    }
    return shuffles;
}();

__m256i Shuffle(unsigned low, unsigned high) {
    return _mm256_setr_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kDropAscii[low].data())),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(kDropAscii[high].data())));
}

void Store(unsigned char* out, __m128i bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}

}  // namespace

// Bytes 0x80-0xFF look up their two-byte forms with eight sixteen-entry shuffles per plane.
// Step k answers only indexes below 16 (k + 1), so step tables hold each row XOR the next and
// the XOR of the steps that answer is the byte's own row. A block with other forms goes by the
// table from its first such byte to its last.
std::size_t ConvertAvx2(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                        unsigned char* dest) {
    __m256i leadSteps[8], trailSteps[8];
    for (unsigned k = 0; k < 8; ++k) {
        __m128i lead = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&forms.upper[0][16 * k]));
        __m128i trail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&forms.upper[1][16 * k]));
        if (k < 7) {
            lead = _mm_xor_si128(lead, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&forms.upper[0][16 * k + 16])));
            trail = _mm_xor_si128(trail, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&forms.upper[1][16 * k + 16])));
        }
        leadSteps[k] = _mm256_broadcastsi128_si256(lead);
        trailSteps[k] = _mm256_broadcastsi128_si256(trail);
    }
    const __m256i low7 = _mm256_set1_epi8(0x7F);
    const __m256i leadBits = _mm256_set1_epi8(static_cast<char>(0xE0));
    const __m256i twoByteLead = _mm256_set1_epi8(static_cast<char>(0xC0));

    unsigned char* out = dest;
    std::size_t i = 0;
    while (count - i >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const auto upper = static_cast<unsigned>(_mm256_movemask_epi8(block));
        if (upper == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), block);
            out += 32;
            i += 32;
            continue;
        }
        const __m256i index = _mm256_and_si256(block, low7);
        __m256i lead = _mm256_setzero_si256(), trail = _mm256_setzero_si256();
        for (int k = 0; k < 8; ++k) {
            const __m256i step = _mm256_add_epi8(index, _mm256_set1_epi8(static_cast<char>(0x70 - 16 * k)));
            lead = _mm256_xor_si256(lead, _mm256_shuffle_epi8(leadSteps[k], step));
            trail = _mm256_xor_si256(trail, _mm256_shuffle_epi8(trailSteps[k], step));
        }
        const __m256i twoByte = _mm256_cmpeq_epi8(_mm256_and_si256(lead, leadBits), twoByteLead);
        const unsigned other = upper & ~static_cast<unsigned>(_mm256_movemask_epi8(twoByte));
        const __m256i first = _mm256_blendv_epi8(block, lead, block);
        const unsigned ascii = ~upper;
        const __m256i low = _mm256_shuffle_epi8(_mm256_unpacklo_epi8(first, trail),
                                                Shuffle(ascii & 0xFF, (ascii >> 16) & 0xFF));
        const __m256i high = _mm256_shuffle_epi8(_mm256_unpackhi_epi8(first, trail),
                                                 Shuffle((ascii >> 8) & 0xFF, ascii >> 24));
        // All four groups stored whole; only the part before the first other form is kept.
        unsigned char* at = out;
        Store(at, _mm256_castsi256_si128(low));
        at += 16 - __builtin_popcount(ascii & 0xFF);
        Store(at, _mm256_castsi256_si128(high));
        at += 16 - __builtin_popcount((ascii >> 8) & 0xFF);
        Store(at, _mm256_extracti128_si256(low, 1));
        at += 16 - __builtin_popcount((ascii >> 16) & 0xFF);
        Store(at, _mm256_extracti128_si256(high, 1));
        if (other == 0) {
            out = at + 16 - __builtin_popcount(ascii >> 24);
            i += 32;
            continue;
        }
        const auto kept = static_cast<unsigned>(__builtin_ctz(other));
        const auto last = static_cast<unsigned>(31 - __builtin_clz(other));
        out += kept + static_cast<unsigned>(__builtin_popcount(upper & ((1u << kept) - 1)));
        const std::size_t end = i + last + 1;
        for (i += kept; i < end; ++i) out = PutForm(forms, source[i], out);
    }
    for (; i < count; ++i) out = PutForm(forms, source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace forward
#endif
