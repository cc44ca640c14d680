#if defined(__x86_64__)

#include <immintrin.h>

#include <cstdint>

#include "BlockShape.h"
#include "PackTable.h"
#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

constexpr unsigned kWidth = 32;

std::uint64_t Mask(__m256i flags) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(flags));
}

// Each byte's left neighbour, zero in front of the first.
__m256i PreviousBytes(__m256i block) {
    return _mm256_alignr_epi8(block, _mm256_permute2x128_si256(block, block, 0x08), 15);
}

// The 64 bytes from `table` at each index 0-63, four 16-entry shuffles picked by bits 4 and 5.
__m256i Lookup64(const unsigned char* table, __m256i index) {
    auto quarter = [table](int k) {
        return _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * k)));
    };
    const __m256i bit4 = _mm256_slli_epi16(index, 3);
    const __m256i bit5 = _mm256_slli_epi16(index, 2);
    const __m256i low = _mm256_blendv_epi8(_mm256_shuffle_epi8(quarter(0), index),
                                           _mm256_shuffle_epi8(quarter(1), index), bit4);
    const __m256i high = _mm256_blendv_epi8(_mm256_shuffle_epi8(quarter(2), index),
                                            _mm256_shuffle_epi8(quarter(3), index), bit4);
    return _mm256_blendv_epi8(low, high, bit5);
}

// Two-byte forms in the block, one shuffle lookup per distinct lead: a lead fixes which 64 units
// its continuation byte chooses from, and they sit side by side in the table.
__m256i LookUpTwoByteForms(__m256i block, std::uint64_t leads2, const unsigned char* here,
                           const unsigned char* toPage) {
    const __m256i previous = PreviousBytes(block);
    const __m256i index = _mm256_and_si256(block, _mm256_set1_epi8(0x3F));
    __m256i out = block;
    while (leads2 != 0) {
        const unsigned char lead = here[__builtin_ctzll(leads2)];
        const __m256i leadBytes = _mm256_set1_epi8(static_cast<char>(lead));
        const __m256i after = _mm256_cmpeq_epi8(previous, leadBytes);
        out = _mm256_blendv_epi8(out, Lookup64(toPage + ((lead & 0x1Fu) << 6), index), after);
        leads2 &= ~Mask(_mm256_cmpeq_epi8(block, leadBytes));
    }
    return out;
}

}  // namespace

std::ptrdiff_t Utf8ToPageAvx2(const unsigned char* source, std::size_t bytes, char* dest,
                              const unsigned char* toPage) {
    std::size_t at = 0;
    std::size_t written = 0;
    while (at + kWidth <= bytes) {
        const unsigned char* here = source + at;
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here));
        const std::uint64_t high = Mask(block);
        if (high == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dest + written), block);
            written += kWidth;
            at += kWidth;
            continue;
        }
        // Signed compares: C0-FF are -64..-1, E0-FF are -32..-1.
        const std::uint64_t lead = Mask(_mm256_cmpgt_epi8(block, _mm256_set1_epi8(-65))) & high;
        const std::uint64_t lead3 = Mask(_mm256_cmpgt_epi8(block, _mm256_set1_epi8(-33))) & high;
        const std::uint64_t continuation = high & ~lead;
        BlockShape shape;
        if (!ShapeBlock(continuation, lead, lead3, kWidth, shape)) {
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
            continue;
        }
        alignas(32) unsigned char out[kWidth];
        _mm256_store_si256(reinterpret_cast<__m256i*>(out),
                           LookUpTwoByteForms(block, lead & ~lead3, here, toPage));
        // Three-byte forms are rarer and spread over many more units: one lookup each.
        for (std::uint64_t ends = (lead3 << 2) & shape.kept; ends != 0; ends &= ends - 1) {
            const auto k = static_cast<unsigned>(__builtin_ctzll(ends));
            out[k] = toPage[UnitEndingAt(here, k, continuation)];
        }
        for (unsigned group = 0; group < kWidth / 8; ++group) {
            const auto keep = static_cast<unsigned>((shape.kept >> (8 * group)) & 0xFFu);
            const __m128i bytes8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + 8 * group));
            const __m128i packed = _mm_shuffle_epi8(
                bytes8, _mm_cvtsi64_si128(static_cast<long long>(kPackShuffles[keep])));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dest + written), packed);
            written += static_cast<unsigned>(__builtin_popcount(keep));
        }
        at += shape.consumed;
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
