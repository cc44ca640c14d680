#if defined(__x86_64__)

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "BlockShape.h"
#include "PackTable.h"
#include "PageRows.h"
#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

constexpr unsigned kWidth = 64;
// A shorter end is left to the sequence rule; a longer one is copied into a block of its own.
constexpr std::size_t kLeastTail = 16;

// A 64-byte block is two registers, low half first.
using Pair = __m256i[2];

[[gnu::always_inline]] inline std::uint64_t Mask(const Pair& flags) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(flags[0])) |
           (std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(flags[1]))} << 32);
}

[[gnu::always_inline]] inline std::uint64_t MaskAbove(const Pair& block, char value) {
    const Pair flags = {_mm256_cmpgt_epi8(block[0], _mm256_set1_epi8(value)),
                        _mm256_cmpgt_epi8(block[1], _mm256_set1_epi8(value))};
    return Mask(flags);
}

[[gnu::always_inline]] inline __m256i Broadcast(const PageRows::Quarter& quarter) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(quarter.bytes.data())));
}

// For each quarter, shuffle indices that pick a continuation byte's unit from that quarter's 16
// bytes and give zero (bit 7 set) for a unit of any other quarter.
struct QuarterIndices {
    __m256i of[4][2];
};

[[gnu::always_inline]] inline __m256i IndexOf(__m256i block, int which) {
    return _mm256_adds_epu8(_mm256_xor_si256(block, _mm256_set1_epi8(static_cast<char>(0x80 | (which << 4)))),
                            _mm256_set1_epi8(0x70));
}

[[gnu::always_inline]] inline QuarterIndices IndicesOf(const Pair& block) {
    return {{{IndexOf(block[0], 0), IndexOf(block[1], 0)},
             {IndexOf(block[0], 1), IndexOf(block[1], 1)},
             {IndexOf(block[0], 2), IndexOf(block[1], 2)},
             {IndexOf(block[0], 3), IndexOf(block[1], 3)}}};
}

[[gnu::always_inline]] inline void AddQuarter(const PageRows::Row& row, const PageRows::Quarter* quarter,
                                              const QuarterIndices& indices, int which, Pair& bytes) {
    if (((row.holding >> which) & 1u) == 0) return;
    const __m256i table = Broadcast(quarter[which]);
    bytes[0] = _mm256_or_si256(bytes[0], _mm256_shuffle_epi8(table, indices.of[which][0]));
    bytes[1] = _mm256_or_si256(bytes[1], _mm256_shuffle_epi8(table, indices.of[which][1]));
}

// The row's bytes, XOR the commonest byte, at every position of the block.
[[gnu::always_inline]] inline void RowBytes(const PageRows& rows, const PageRows::Row& row,
                                            const QuarterIndices& indices, Pair& bytes) {
    const PageRows::Quarter* quarter = &rows.quarters[row.first];
    bytes[0] = bytes[1] = _mm256_setzero_si256();
    // The same quarters every block: the branches go alike each time.
    AddQuarter(row, quarter, indices, 0, bytes);
    AddQuarter(row, quarter, indices, 1, bytes);
    AddQuarter(row, quarter, indices, 2, bytes);
    AddQuarter(row, quarter, indices, 3, bytes);
}

// Adds the row's bytes at the positions its forms end, whether the block holds any or not: a test
// of each row went one way or the other at random in mixed text, and cost more than the lookup.
[[gnu::always_inline]] inline void AddRow(const PageRows& rows, const PageRows::Row& row, const QuarterIndices& indices,
                                          const Pair& ends, Pair& found) {
    Pair bytes;
    RowBytes(rows, row, indices, bytes);
    found[0] = _mm256_or_si256(found[0], _mm256_and_si256(bytes[0], ends[0]));
    found[1] = _mm256_or_si256(found[1], _mm256_and_si256(bytes[1], ends[1]));
}

// Every row the page maps, each kept where the bytes before the position name it; a position is of
// one row at most, and every row's bytes are XOR the commonest byte, so the rows add up.
[[gnu::always_inline]] inline void LookUpTwoByteForms(const PageRows& rows, const QuarterIndices& indices,
                                                      const Pair& previous, Pair& found) {
    for (const PageRows::Row& row : rows.twoByte) {
        const __m256i lead = _mm256_set1_epi8(static_cast<char>(row.lead));
        const Pair ends = {_mm256_cmpeq_epi8(previous[0], lead), _mm256_cmpeq_epi8(previous[1], lead)};
        AddRow(rows, row, indices, ends, found);
    }
}

[[gnu::always_inline]] inline void LookUpThreeByteForms(const PageRows& rows, const QuarterIndices& indices,
                                                        const Pair& previous, const Pair& beforePrevious, Pair& found) {
    // Rows come by lead, and a page's three-byte rows share one or two leads.
    unsigned lastLead = 0;
    Pair afterLead = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    for (const PageRows::Row& row : rows.threeByte) {
        if (row.lead != lastLead) {
            lastLead = row.lead;
            const __m256i lead = _mm256_set1_epi8(static_cast<char>(row.lead));
            afterLead[0] = _mm256_cmpeq_epi8(beforePrevious[0], lead);
            afterLead[1] = _mm256_cmpeq_epi8(beforePrevious[1], lead);
        }
        const __m256i middle = _mm256_set1_epi8(static_cast<char>(row.middle));
        const Pair ends = {_mm256_and_si256(afterLead[0], _mm256_cmpeq_epi8(previous[0], middle)),
                           _mm256_and_si256(afterLead[1], _mm256_cmpeq_epi8(previous[1], middle))};
        AddRow(rows, row, indices, ends, found);
    }
}

// The pair of two-byte rows (of an even lead and the next) the last block's leads named, kept from
// block to block so that where to look does not wait on the block's bytes.
struct LastPair {
    unsigned even = 0;  // 0 before any
    const PageRows::Row* row[2] = {nullptr, nullptr};
};

// Sets `last` to the pair of the block's first lead; false for the overlong leads C0 and C1.
inline bool Remember(const PageRows& rows, unsigned lead, LastPair& last) {
    if (lead < 0xC2) return false;
    last.even = lead & 0xFEu;
    for (unsigned which = 0; which < 2; ++which) {
        const std::int16_t at = rows.twoByteRowOf[(lead & 0x1Eu) | which];
        last.row[which] = at == PageRows::kNoRow ? nullptr : &rows.twoByte[static_cast<std::size_t>(at)];
    }
    return true;
}

[[gnu::always_inline]] inline bool AllOfPair(const Pair& block, std::uint64_t lead, unsigned even) {
    const __m256i notOdd = _mm256_set1_epi8(-2);
    const __m256i wanted = _mm256_set1_epi8(static_cast<char>(even));
    const Pair same = {_mm256_cmpeq_epi8(_mm256_and_si256(block[0], notOdd), wanted),
                       _mm256_cmpeq_epi8(_mm256_and_si256(block[1], notOdd), wanted)};
    return (Mask(same) & lead) == lead;
}

// The block's bytes when every lead in it is of the last block's pair of two-byte leads, as in most
// blocks of Cyrillic, Greek or Hebrew text: each row looked up once for every position, the lead's
// low bit picking between them, with no test of which rows the block holds.
[[gnu::always_inline]] inline void LookUpPair(const PageRows& rows, const QuarterIndices& indices, const Pair& previous,
                                              const LastPair& last, Pair& found) {
    const Pair odd = {_mm256_slli_epi16(previous[0], 7), _mm256_slli_epi16(previous[1], 7)};
    // The two rows by name, not in a loop: a loop kept their bytes in memory, a store and a load a quarter.
    Pair even = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    Pair next = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    if (last.row[0] != nullptr) RowBytes(rows, *last.row[0], indices, even);
    if (last.row[1] != nullptr) RowBytes(rows, *last.row[1], indices, next);
    found[0] = _mm256_blendv_epi8(even[0], next[0], odd[0]);
    found[1] = _mm256_blendv_epi8(even[1], next[1], odd[1]);
}

// Forms the rows leave out though they may map: overlong ones (leads C0 and C1, E0 before 80-9F)
// and the leads F0-FF, which the loose rule reads as E0-EF.
[[gnu::always_inline]] inline __m256i OverlongTwoByteLeads(__m256i block) {
    return _mm256_cmpeq_epi8(_mm256_and_si256(block, _mm256_set1_epi8(-2)), _mm256_set1_epi8(static_cast<char>(0xC0)));
}

[[gnu::always_inline]] inline __m256i OddThreeByteForms(__m256i block, __m256i previous) {
    const __m256i from0xF0 = _mm256_cmpeq_epi8(_mm256_max_epu8(block, _mm256_set1_epi8(-16)), block);
    // Signed: 80-9F are below A0.
    const __m256i overlong = _mm256_and_si256(_mm256_cmpeq_epi8(previous, _mm256_set1_epi8(-32)),
                                              _mm256_cmpgt_epi8(_mm256_set1_epi8(-96), block));
    return _mm256_or_si256(from0xF0, overlong);
}

[[gnu::always_inline]] inline bool HoldsFormsOutsideTheRows(const Pair& block, const Pair& previous, bool threeByte) {
    __m256i odd = _mm256_or_si256(OverlongTwoByteLeads(block[0]), OverlongTwoByteLeads(block[1]));
    if (threeByte)
        odd = _mm256_or_si256(odd, _mm256_or_si256(OddThreeByteForms(block[0], previous[0]),
                                                   OddThreeByteForms(block[1], previous[1])));
    return !_mm256_testz_si256(odd, odd);
}

// kPackShuffles for the upper eight bytes of sixteen.
constexpr std::array<std::uint64_t, 256> kUpperPackShuffles = [] {
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned mask = 0; mask < 256; ++mask) shuffles[mask] = kPackShuffles[mask] + 0x0808080808080808u;
    return shuffles;
}();

// Packs the kept bytes of 16 to the front of `out`, `first` and `second` naming those of each
// eight; returns how many.
[[gnu::always_inline]] inline unsigned Pack16(__m128i bytes, unsigned first, unsigned second, char* out) {
    const __m128i lower = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kPackShuffles[first]));
    const __m128i order = _mm_castpd_si128(
        _mm_loadh_pd(_mm_castsi128_pd(lower), reinterpret_cast<const double*>(&kUpperPackShuffles[second])));
    const __m128i packed = _mm_shuffle_epi8(bytes, order);
    const auto firstCount = static_cast<unsigned>(__builtin_popcount(first));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
    _mm_storeh_pd(reinterpret_cast<double*>(out + firstCount), _mm_castsi128_pd(packed));
    return firstCount + static_cast<unsigned>(__builtin_popcount(second));
}

[[gnu::always_inline]] inline unsigned Pack(const Pair& bytes, std::uint64_t kept, char* out) {
    const auto group = [kept](int k) { return static_cast<unsigned>((kept >> (8 * k)) & 0xFFu); };
    unsigned written = Pack16(_mm256_castsi256_si128(bytes[0]), group(0), group(1), out);
    written += Pack16(_mm256_extracti128_si256(bytes[0], 1), group(2), group(3), out + written);
    written += Pack16(_mm256_castsi256_si128(bytes[1]), group(4), group(5), out + written);
    written += Pack16(_mm256_extracti128_si256(bytes[1], 1), group(6), group(7), out + written);
    return written;
}

// ShapeBlock without branches on whether the block's end cuts a sequence: in Cyrillic text that
// goes either way at random, and a mispredicted branch costs more than the arithmetic.
[[gnu::always_inline]] inline bool ShapeWithoutBranches(std::uint64_t continuation, std::uint64_t lead,
                                                        std::uint64_t lead3, unsigned width, BlockShape& shape) {
    const std::uint64_t wanted = ((lead << 1) | (lead3 << 2)) & LowBits(width);
    if (continuation != wanted) return false;
    // A well-shaped block cannot have both: a three-byte lead before the last byte wants it.
    const auto cutAtLast = static_cast<unsigned>((lead >> (width - 1)) & 1u);
    const auto cutBeforeLast = static_cast<unsigned>((lead3 >> (width - 2)) & 1u);
    shape.consumed = width - cutAtLast - 2 * cutBeforeLast;
    // consumed is 14 or more: the shift stays below 64.
    shape.kept = ~(continuation >> 1) & (~std::uint64_t{0} >> (64 - shape.consumed));
    return true;
}

// What one block came to: `consumed` 0 when it is not well-shaped (the sequence rule takes one
// sequence), `produced` below 0 when it holds forms the rows leave out (the sequence rule takes
// the consumed bytes).
struct Step {
    unsigned consumed;
    int produced;
};

// A block with bytes above 7F.
[[gnu::always_inline]] inline Step ConvertHighBlock(const unsigned char* here, unsigned width, const PageRows& rows,
                                                    char* out, LastPair& last) {
    const Pair block = {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(here)),
                        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here + 32))};
    const std::uint64_t high = Mask(block);
    // Signed compares: C0-FF are -64..-1, E0-FF are -32..-1.
    const std::uint64_t lead = MaskAbove(block, -65) & high;
    const std::uint64_t lead3 = MaskAbove(block, -33) & high;
    // Tested only without three-byte leads: in mixed text it would fail nearly every block.
    const bool samePair = lead3 == 0 && AllOfPair(block, lead, last.even);
    const std::uint64_t continuation = high & ~lead;
    BlockShape shape;
    if (!ShapeWithoutBranches(continuation, lead, lead3, width, shape)) return {0, 0};

    const __m256i front = _mm256_permute2x128_si256(block[0], block[0], 0x08);
    const Pair previous = {_mm256_alignr_epi8(block[0], front, 15),
                           _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here + 31))};
    const Pair beforePrevious = {_mm256_alignr_epi8(block[0], front, 14),
                                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here + 30))};
    const QuarterIndices indices = IndicesOf(block);
    Pair found = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    if (!(samePair || (lead3 == 0 && Remember(rows, here[__builtin_ctzll(lead)], last) &&
                       AllOfPair(block, lead, last.even)))) {
        if (HoldsFormsOutsideTheRows(block, previous, lead3 != 0)) return {shape.consumed, -1};
        LookUpTwoByteForms(rows, indices, previous, found);
        LookUpThreeByteForms(rows, indices, previous, beforePrevious, found);
    } else {
        LookUpPair(rows, indices, previous, last, found);
    }
    const __m256i common = _mm256_set1_epi8(static_cast<char>(rows.common));
    Pair bytes;
    // ASCII stays; a continuation byte takes its form's byte.
    bytes[0] = _mm256_blendv_epi8(block[0], _mm256_xor_si256(found[0], common), block[0]);
    bytes[1] = _mm256_blendv_epi8(block[1], _mm256_xor_si256(found[1], common), block[1]);
    return {shape.consumed, static_cast<int>(Pack(bytes, shape.kept, out))};
}

// Copies a block of ASCII as it stands; false, copying nothing, for any other block.
[[gnu::always_inline]] inline bool CopyAscii(const unsigned char* here, char* out) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(here + 32));
    if (_mm256_movemask_epi8(_mm256_or_si256(low, high)) != 0) return false;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), high);
    return true;
}

[[gnu::always_inline]] inline Step ConvertBlock(const unsigned char* here, unsigned width, const PageRows& rows,
                                                char* out, LastPair& last) {
    if (CopyAscii(here, out)) return {width, static_cast<int>(width)};
    return ConvertHighBlock(here, width, rows, out, last);
}

// Moves on past the block's step, by the sequence rule where the block left it; false when malformed.
[[gnu::always_inline]] inline bool Take(Step step, const unsigned char* source, std::size_t bytes, std::size_t& at,
                                        char* dest, std::size_t& written, const unsigned char* toPage) {
    if (step.consumed == 0) return ConvertSequence(source, at, bytes, dest, written, toPage);
    if (step.produced < 0) {
        for (const std::size_t end = at + step.consumed; at < end;)
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return false;
        return true;
    }
    at += step.consumed;
    written += static_cast<std::size_t>(step.produced);
    return true;
}

}  // namespace

std::ptrdiff_t Utf8ToPageAvx2(const unsigned char* source, std::size_t bytes, char* dest,
                              const unsigned char* toPage) {
    const PageRows& rows = PageRowsOf(toPage);
    LastPair last;
    std::size_t at = 0;
    std::size_t written = 0;
    while (at + kWidth <= bytes) {
        // ASCII blocks first, before anything else is set up: their copy keeps to a few registers.
        if (CopyAscii(source + at, dest + written)) {
            at += kWidth;
            written += kWidth;
            continue;
        }
        if (!Take(ConvertHighBlock(source + at, kWidth, rows, dest + written, last), source, bytes, at, dest, written,
                  toPage))
            return kMalformed;
    }
    // The end, copied into a zeroed block so that nothing past it is read.
    while (bytes - at >= kLeastTail) {
        alignas(32) unsigned char tail[kWidth] = {};
        const auto width = static_cast<unsigned>(bytes - at);
        std::memcpy(tail, source + at, width);
        if (!Take(ConvertBlock(tail, width, rows, dest + written, last), source, bytes, at, dest, written, toPage))
            return kMalformed;
    }
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward

#endif
