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

// Converts 32 bytes whose upper bytes all have two-byte forms; the planes hold those forms.
unsigned char* PutPairs(__m256i block, unsigned upper, __m256i lead, __m256i trail, unsigned char* out) {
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
unsigned char* PutAnyForms(__m256i block, __m256i lead, __m256i second, __m256i third,
                           unsigned char* out) {
    const __m256i first = _mm256_blendv_epi8(block, lead, block);
    // Two bits a byte, in the order of the bytes: its form has a second byte, a third byte. ASCII
    // bytes have neither, so the packing drops what their planes hold. Interleaving the planes'
    // bytes before taking their top bits gives the pairs in place: bytes 0-7 and 16-23 from the
    // low halves, 8-15 and 24-31 from the high ones. (pdep would do it too, but some processors
    // with BMI2 take hundreds of cycles over it.)
    const __m256i hasSecond = _mm256_and_si256(second, block);
    const __m256i hasThird = _mm256_and_si256(third, block);
    const auto lowPairs = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpacklo_epi8(hasSecond, hasThird)));
    const auto highPairs = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_unpackhi_epi8(hasSecond, hasThird)));
    const std::uint64_t bits = (lowPairs & 0xFFFFu) | std::uint64_t{highPairs & 0xFFFFu} << 16 |
                               std::uint64_t{lowPairs >> 16} << 32 | std::uint64_t{highPairs >> 16} << 48;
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
        const auto front = static_cast<unsigned>(bits >> (8 * q)) & 0xFF;
        const auto back = static_cast<unsigned>(bits >> (8 * q + 32)) & 0xFF;
        packed[q] = PackForms(words[q], front, back);
        lengths[q] = PackedLength(front);
        lengths[q + 4] = PackedLength(back);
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

// The forms of bytes 0x80-0xFF as eight sixteen-entry shuffles per plane: step k answers only
// indexes below 16 (k + 1), so it holds each row XOR the next, and the XOR of the steps that
// answer is the byte's own row.
struct Tables {
    __m256i steps[8][3];
    // Bit k of entry n: byte 0x80 + 16 k + n has a form of other than two bytes.
    __m256i other;
};

// Builds the steps of planes `first` to `last`, and `other` along with the lead plane.
void Build(const Utf8Forms& forms, unsigned first, unsigned last, Tables& tables) {
    for (unsigned k = 0; k < 8; ++k)
        for (unsigned p = first; p <= last; ++p) {
            __m128i row = Load(&forms.upper[p][16 * k]);
            if (k < 7) row = _mm_xor_si128(row, Load(&forms.upper[p][16 * k + 16]));
            tables.steps[k][p] = _mm256_broadcastsi128_si256(row);
        }
    if (first > 0) return;
    __m128i other = _mm_setzero_si128();
    for (unsigned k = 0; k < 8; ++k) {
        const __m128i lead = Load(&forms.upper[0][16 * k]);
        const __m128i twoByte = _mm_cmpeq_epi8(_mm_and_si128(lead, _mm_set1_epi8(static_cast<char>(0xE0))),
                                               _mm_set1_epi8(static_cast<char>(0xC0)));
        other = _mm_or_si128(other, _mm_andnot_si128(twoByte, _mm_set1_epi8(static_cast<char>(1u << k))));
    }
    tables.other = _mm256_broadcastsi128_si256(other);
}

// Hides a value from the optimizer: g++ would otherwise fold the steps into eight constants and
// regroup the XOR chains, and spill the answers.
inline __m256i Opaque(__m256i value) {
    asm("" : "+x"(value));
    return value;
}

// The first `Planes` planes of each byte's form; ASCII bytes get answers that go unused.
template <unsigned Planes>
inline void LookUp(const Tables& tables, __m256i block, __m256i (&planes)[Planes]) {
    const __m256i sixteen = _mm256_set1_epi8(16);
    for (__m256i& plane : planes) plane = _mm256_setzero_si256();
    __m256i step = block;
#pragma GCC unroll 8
    for (unsigned k = 0; k < 8; ++k) {
        // An upper byte less 16 (k + 1) is its index plus 0x70 - 16 k.
        step = Opaque(_mm256_sub_epi8(step, sixteen));
#pragma GCC unroll 3
        for (unsigned p = 0; p < Planes; ++p)
            planes[p] = Opaque(_mm256_xor_si256(planes[p], _mm256_shuffle_epi8(tables.steps[k][p], step)));
    }
}

// Converts whole blocks from source + i while the room allows, and moves i past them.
unsigned char* ConvertBlocks(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                             std::size_t& i, unsigned char* out) {
    // The third plane is built at the first block that needs it.
    Tables tables;
    Build(forms, 0, 1, tables);
    bool hasThird = false;
    // The bit of each high nibble's row in `tables.other`; none for ASCII.
    const __m256i columns = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128,
                                             0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    // Whether a block has a byte whose form is of other than two bytes.
    const auto hasOther = [&](__m256i block) {
        const __m256i row = _mm256_shuffle_epi8(tables.other, _mm256_and_si256(block, nibble));
        const __m256i column = _mm256_shuffle_epi8(columns, _mm256_and_si256(_mm256_srli_epi16(block, 4), nibble));
        return !_mm256_testz_si256(row, column);
    };
    while (count - i >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        const auto upper = static_cast<unsigned>(_mm256_movemask_epi8(block));
        if (upper == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), block);
            out += 32;
        } else if (!hasOther(block)) {
            __m256i planes[2];
            LookUp(tables, block, planes);
            out = PutPairs(block, upper, planes[0], planes[1], out);
        } else {
            // The last pack's store reaches 16 bytes past its start.
            if (count - i < 33) break;
            if (!hasThird) {
                Build(forms, 2, 2, tables);
                hasThird = true;
            }
            __m256i planes[3];
            LookUp(tables, block, planes);
            out = PutAnyForms(block, planes[0], planes[1], planes[2], out);
        }
        i += 32;
    }
    return out;
}

}  // namespace

// ASCII goes 32 bytes at a time, and only text with other bytes pays for the tables. A block
// whose upper bytes all have two-byte forms looks up two planes of them and pairs them; any other
// block looks up all three and packs the forms.
std::size_t ConvertAvx2(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                        unsigned char* dest) {
    unsigned char* out = dest;
    std::size_t i = 0;
    while (count - i >= 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
        if (_mm256_movemask_epi8(block) != 0) {
            out = ConvertBlocks(forms, source, count, i, out);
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
