#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <array>
#include <cstdint>

#include "PackedForms.h"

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

__m128i Load(const unsigned char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }

__m256i Shuffle(unsigned low, unsigned high) {
    return _mm256_setr_m128i(Load(kDropAscii[low].data()), Load(kDropAscii[high].data()));
}

void Store(unsigned char* out, __m128i bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
}

// The block loop has an instance for each count of varying rows, and g++ would not inline its
// steps into all of them on its own.

// Converts 32 bytes whose upper bytes all have two-byte forms; the planes hold those forms.
[[gnu::always_inline]] inline unsigned char* PutPairs(__m256i block, unsigned upper, __m256i lead, __m256i trail,
                                                      unsigned char* out) {
    const __m256i first = _mm256_blendv_epi8(block, lead, block);
    const unsigned ascii = ~upper;
    const __m256i low = _mm256_shuffle_epi8(_mm256_unpacklo_epi8(first, trail),
                                            Shuffle(ascii & 0xFF, (ascii >> 16) & 0xFF));
    const __m256i high = _mm256_shuffle_epi8(_mm256_unpackhi_epi8(first, trail),
                                             Shuffle((ascii >> 8) & 0xFF, ascii >> 24));
    Store(out, _mm256_castsi256_si128(low));
    out += 16 - __builtin_popcount(ascii & 0xFF);
    Store(out, _mm256_castsi256_si128(high));
    out += 16 - __builtin_popcount((ascii >> 8) & 0xFF);
    Store(out, _mm256_extracti128_si256(low, 1));
    out += 16 - __builtin_popcount((ascii >> 16) & 0xFF);
    Store(out, _mm256_extracti128_si256(high, 1));
    return out + 16 - __builtin_popcount(ascii >> 24);
}

// Converts 32 bytes with forms of any length from the three planes of their upper bytes' forms:
// spreads the planes to a four-byte word a byte, then packs each four words by their lengths.
// The top bit of each byte of `seconds` says whether its form has a second byte, of `noThirds`
// whether it has no third. ASCII bytes have neither, so the packing drops what their planes hold.
[[gnu::always_inline]] inline unsigned char* PutAnyForms(__m256i block, __m256i lead, __m256i second,
                                                         __m256i third, __m256i seconds, __m256i noThirds,
                                                         unsigned char* out) {
    const __m256i first = _mm256_blendv_epi8(block, lead, block);
    // Each four bytes' flags side by side give their row of kPackForms: bytes 0-3, 4-7, 16-19 and
    // 20-23 in `front`, the others in `back`.
    const auto front = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpacklo_epi32(seconds, noThirds)));
    const auto back = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpackhi_epi32(seconds, noThirds)));
    const __m256i low = _mm256_unpacklo_epi8(first, second);
    const __m256i high = _mm256_unpackhi_epi8(first, second);
    const __m256i lowThird = _mm256_unpacklo_epi8(third, _mm256_setzero_si256());
    const __m256i highThird = _mm256_unpackhi_epi8(third, _mm256_setzero_si256());
    // Each holds four bytes' words in each lane: bytes 0-3 and 16-19, 4-7 and 20-23, and so on.
    const __m256i words[4] = {_mm256_unpacklo_epi16(low, lowThird), _mm256_unpackhi_epi16(low, lowThird),
                              _mm256_unpacklo_epi16(high, highThird), _mm256_unpackhi_epi16(high, highThird)};
    __m256i packed[4];
    unsigned lengths[8];
#pragma GCC unroll 4
    for (unsigned q = 0; q < 4; ++q) {
        const std::uint32_t rows = (q < 2 ? front : back) >> (8 * (q & 1));
        const unsigned lower = rows & 0xFF, upper = (rows >> 16) & 0xFF;
        packed[q] = PackForms(words[q], lower, upper);
        lengths[q] = PackedLength(lower);
        lengths[q + 4] = PackedLength(upper);
    }
#pragma GCC unroll 4
    for (unsigned q = 0; q < 4; ++q) {
        Store(out, _mm256_castsi256_si128(packed[q]));
        out += lengths[q];
    }
#pragma GCC unroll 4
    for (unsigned q = 0; q < 4; ++q) {
        Store(out, _mm256_extracti128_si256(packed[q], 1));
        out += lengths[q + 4];
    }
    return out;
}

// The forms of bytes 0x80-0xFF as shuffles. The first `Varying` rows of sixteen go by steps: step k
// answers only indexes below 16 (k + 1), so it holds each row XOR the next, and the XOR of the steps
// that answer is the byte's own row. Past them (see Utf8Forms::varyingRows) the lead plane holds one
// value a row, looked up by the high nibble, and the second plane that XOR the low nibble; the steps
// answer XOR the same for the varying rows.
template <unsigned Varying>
struct Tables {
    __m256i steps[Varying][3];
    // Entry 8 + r: the lead and second planes' value of row r past the varying ones, zero below.
    __m256i rows[2];
    // Bit k of entry n: byte 0x80 + 16 k + n has a form of other than two bytes.
    __m256i other;
    // Whether every such form has three bytes, so that `other` tells them.
    bool otherIsThree;
};

__m256i Broadcast(__m128i row) { return _mm256_broadcastsi128_si256(row); }

// Works out the tables from the forms' planes, once a conversion.
template <unsigned Varying>
void Build(const Utf8Forms& forms, Tables<Varying>& tables) {
    const __m128i nibbles = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (unsigned p = 0; p < 3; ++p) {
        // What the second plane's rows past the varying ones answer for each byte.
        const __m128i shared = Varying < 8 && p == 1 ? nibbles : _mm_setzero_si128();
        for (unsigned k = 0; k < Varying; ++k) {
            __m128i row = _mm_xor_si128(Load(&forms.upper[p][16 * k]), shared);
            if (k + 1 < Varying) row = _mm_xor_si128(row, _mm_xor_si128(Load(&forms.upper[p][16 * k + 16]), shared));
            tables.steps[k][p] = Broadcast(row);
        }
        if (p == 2) continue;
        alignas(16) unsigned char rows[16] = {};
        for (unsigned r = Varying; r < 8; ++r) rows[8 + r] = forms.upper[p][16 * r];
        tables.rows[p] = Broadcast(Load(rows));
    }
    __m128i other = _mm_setzero_si128();
    __m128i oneByte = _mm_setzero_si128();
    for (unsigned k = 0; k < 8; ++k) {
        const __m128i lead = Load(&forms.upper[0][16 * k]);
        const __m128i twoByte = _mm_cmpeq_epi8(_mm_and_si128(lead, _mm_set1_epi8(static_cast<char>(0xE0))),
                                               _mm_set1_epi8(static_cast<char>(0xC0)));
        other = _mm_or_si128(other, _mm_andnot_si128(twoByte, _mm_set1_epi8(static_cast<char>(1u << k))));
        // A one-byte form's lead is ASCII.
        oneByte = _mm_or_si128(oneByte, _mm_cmpgt_epi8(lead, _mm_set1_epi8(-1)));
    }
    tables.other = Broadcast(other);
    tables.otherIsThree = _mm_testz_si128(oneByte, oneByte);
}

// Hides a value from the optimizer: g++ would otherwise fold the steps into eight constants and
// regroup the XOR chains, and spill the answers.
inline __m256i Opaque(__m256i value) {
    asm("" : "+x"(value));
    return value;
}

// The first `Planes` planes of each byte's form, from its low and high nibbles; ASCII bytes get
// answers that go unused.
template <unsigned Planes, unsigned Varying>
[[gnu::always_inline]] inline void LookUp(const Tables<Varying>& tables, __m256i block, __m256i low,
                                          __m256i high, __m256i (&planes)[Planes]) {
    for (__m256i& plane : planes) plane = _mm256_setzero_si256();
    if (Varying < 8) {
        planes[0] = _mm256_shuffle_epi8(tables.rows[0], high);
        planes[1] = _mm256_xor_si256(_mm256_shuffle_epi8(tables.rows[1], high), low);
    }
    const __m256i sixteen = _mm256_set1_epi8(16);
    __m256i step = block;
#pragma GCC unroll 8
    for (unsigned k = 0; k < Varying; ++k) {
        // An upper byte less 16 (k + 1) is its index plus 0x70 - 16 k.
        step = Opaque(_mm256_sub_epi8(step, sixteen));
#pragma GCC unroll 3
        for (unsigned p = 0; p < Planes; ++p)
            planes[p] = Opaque(_mm256_xor_si256(planes[p], _mm256_shuffle_epi8(tables.steps[k][p], step)));
    }
}

// Converts whole blocks from source + at while the room allows, moves `at` past them and returns
// where their forms end.
template <unsigned Varying>
unsigned char* ConvertBlocks(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                             std::size_t& at, unsigned char* out) {
    Tables<Varying> tables;
    Build(forms, tables);
    // The bit of each high nibble's row in `tables.other`; none for ASCII.
    const __m256i columns = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128,
                                             0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    // A local index, which the stores of forms cannot alias.
    std::size_t i = at;
    while (count - i >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const auto upper = static_cast<unsigned>(_mm256_movemask_epi8(block));
        if (upper == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), block);
            out += 32;
            i += 32;
            continue;
        }
        const __m256i low = _mm256_and_si256(block, nibble);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble);
        // Whether the block has a byte whose form is of other than two bytes.
        const __m256i others =
            _mm256_and_si256(_mm256_shuffle_epi8(tables.other, low), _mm256_shuffle_epi8(columns, high));
        if (_mm256_testz_si256(others, others)) {
            __m256i planes[2];
            LookUp(tables, block, low, high, planes);
            out = PutPairs(block, upper, planes[0], planes[1], out);
        } else {
            // The last pack's store reaches 16 bytes past its start.
            if (count - i < 33) break;
            __m256i planes[3];
            LookUp(tables, block, low, high, planes);
            // Where `other` marks three-byte forms alone, the lengths come from the block itself,
            // so the packing need not wait for the planes to choose its shuffles.
            __m256i seconds = block;
            __m256i noThirds = _mm256_cmpeq_epi8(others, _mm256_setzero_si256());
            if (!tables.otherIsThree) {
                seconds = _mm256_and_si256(planes[1], block);
                noThirds = _mm256_andnot_si256(_mm256_and_si256(planes[2], block), _mm256_set1_epi8(-1));
            }
            out = PutAnyForms(block, planes[0], planes[1], planes[2], seconds, noThirds, out);
        }
        i += 32;
    }
    at = i;
    return out;
}

}  // namespace

// ASCII goes 32 bytes at a time, and only text with other bytes pays for the tables. A block
// whose upper bytes all have two-byte forms looks up two planes of them and pairs them; any other
// block looks up all three and packs the forms. Pages whose last rows of upper bytes are one
// script's letters look up only the rows before them entry by entry.
std::size_t ConvertAvx2(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                        unsigned char* dest) {
    unsigned char* out = dest;
    std::size_t i = 0;
    while (count - i >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        if (_mm256_movemask_epi8(block) != 0) {
            switch (forms.varyingRows) {
            case 2: out = ConvertBlocks<2>(forms, source, count, i, out); break;
            case 4: out = ConvertBlocks<4>(forms, source, count, i, out); break;
            default: out = ConvertBlocks<8>(forms, source, count, i, out); break;
            }
            break;
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), block);
        out += 32;
        i += 32;
    }
    for (; i < count; ++i) out = PutForm(forms, source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace forward
#endif
