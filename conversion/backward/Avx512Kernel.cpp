#if defined(__x86_64__)

// GCC 12's AVX-512 intrinsics start some results from _mm512_undefined_*, which it then reports
// as maybe uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>

#include "PageRows.h"
#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

// More rows than any supported page maps (1256 maps 14); a page with more goes to the AVX2 kernel.
constexpr unsigned kMostRows = 24;

// The page's rows as one 64-entry byte permute each: a row's byte for a unit is its entry by the
// unit's last six bits, which are the low six of its form's last byte. The rows hold their bytes
// XOR the commonest byte, so that the rows a position is not of add nothing to it and each row's
// lookup stands alone: merged one into the next, the lookups waited on each other.
struct Lookup {
    unsigned twoByte = 0, threeByte = 0;  // two-byte rows first
    __m512i table[kMostRows];
    __m512i lead[kMostRows];
    __m512i middle[kMostRows];
    __m512i common;
    // The page's run (PageRows::Run) as a range of second bytes after each of its one or two
    // leads, and what adding to the second byte makes it the page's byte.
    bool hasRun = false;
    __m512i runLead[2], runFrom[2], runSpan[2], runAdd[2];
};

void BuildRun(const PageRows::Run& run, Lookup& lookup) {
    if (run.first > run.last) return;
    const unsigned leads[2] = {0xC0u | (run.first >> 6), 0xC0u | (run.last >> 6)};
    const unsigned from[2] = {0x80u | (run.first & 0x3Fu), leads[0] == leads[1] ? 0x80u | (run.first & 0x3Fu) : 0x80u};
    const unsigned to[2] = {leads[0] == leads[1] ? 0x80u | (run.last & 0x3Fu) : 0xBFu, 0x80u | (run.last & 0x3Fu)};
    for (unsigned k = 0; k < 2; ++k) {
        // The byte of unit u is firstByte + u - first, and u is the lead's row plus the second
        // byte's six bits.
        const unsigned add = run.firstByte - run.first + ((leads[k] & 0x1Fu) << 6) - 0x80u;
        lookup.runLead[k] = _mm512_set1_epi8(static_cast<char>(leads[k]));
        lookup.runFrom[k] = _mm512_set1_epi8(static_cast<char>(from[k]));
        lookup.runSpan[k] = _mm512_set1_epi8(static_cast<char>(to[k] - from[k]));
        lookup.runAdd[k] = _mm512_set1_epi8(static_cast<char>(add & 0xFFu));
    }
    lookup.hasRun = true;
}

bool Build(const PageRows& rows, const unsigned char* toPage, Lookup& lookup) {
    if (rows.twoByte.size() + rows.threeByte.size() > kMostRows) return false;
    unsigned n = 0;
    for (const PageRows::Row& row : rows.twoByte) {
        lookup.table[n] = _mm512_loadu_si512(toPage + ((row.lead & 0x1Fu) << 6));
        lookup.table[n] = _mm512_xor_si512(lookup.table[n], _mm512_set1_epi8(static_cast<char>(rows.common)));
        lookup.lead[n++] = _mm512_set1_epi8(static_cast<char>(row.lead));
    }
    for (const PageRows::Row& row : rows.threeByte) {
        lookup.table[n] = _mm512_loadu_si512(toPage + ((row.lead & 0x0Fu) << 12) + ((row.middle & 0x3Fu) << 6));
        lookup.table[n] = _mm512_xor_si512(lookup.table[n], _mm512_set1_epi8(static_cast<char>(rows.common)));
        lookup.lead[n] = _mm512_set1_epi8(static_cast<char>(row.lead));
        lookup.middle[n++] = _mm512_set1_epi8(static_cast<char>(row.middle));
    }
    lookup.twoByte = static_cast<unsigned>(rows.twoByte.size());
    lookup.threeByte = static_cast<unsigned>(rows.threeByte.size());
    lookup.common = _mm512_set1_epi8(static_cast<char>(rows.common));
    BuildRun(rows.run, lookup);
    return true;
}

// The lookup of a table, worked out at its first use and kept for the process, as PageRowsOf keeps
// the rows: made again for every call, it cost a short text more than its conversion. Null for a
// table whose rows are too many, or past the tables it keeps, which are more than there are pages.
const Lookup* LookupOf(const unsigned char* toPage) {
    constexpr std::size_t kTables = 32;
    static std::array<std::atomic<const unsigned char*>, kTables> tables{};
    static std::array<const Lookup*, kTables> lookups{};
    static std::mutex building;
    for (std::size_t k = 0; k < kTables; ++k) {
        const unsigned char* table = tables[k].load(std::memory_order_acquire);
        if (table == toPage) return lookups[k];
        if (table == nullptr) break;
    }
    const std::lock_guard<std::mutex> lock(building);
    std::size_t k = 0;
    for (; k < kTables; ++k) {
        const unsigned char* table = tables[k].load(std::memory_order_relaxed);
        if (table == toPage) return lookups[k];
        if (table == nullptr) break;
    }
    if (k == kTables) return nullptr;
    auto lookup = std::make_unique<Lookup>();
    lookups[k] = Build(PageRowsOf(toPage), toPage, *lookup) ? lookup.release() : nullptr;
    tables[k].store(toPage, std::memory_order_release);
    return lookups[k];
}

// The page's byte of each sequence that starts in the 64 bytes at s, at its start, read three bytes
// at a time: every row is looked up for every block, whatever the block holds, so the cost of a
// block does not depend on its text. A unit of no row is the commonest byte; ASCII is itself.
inline __m512i PageBytes(const Lookup& lookup, const unsigned char* s, __m512i first, __mmask64 high, bool threeByte) {
    const __m512i second = _mm512_loadu_si512(s + 1);
    const __m512i third = _mm512_loadu_si512(s + 2);
    __m512i found = _mm512_setzero_si512();
    for (unsigned r = 0; r < lookup.twoByte; ++r)
        found = _mm512_or_si512(found, _mm512_maskz_permutexvar_epi8(_mm512_cmpeq_epi8_mask(first, lookup.lead[r]),
                                                                      second, lookup.table[r]));
    for (unsigned r = lookup.twoByte; threeByte && r < lookup.twoByte + lookup.threeByte; ++r) {
        const __mmask64 prefix =
            _mm512_cmpeq_epi8_mask(first, lookup.lead[r]) & _mm512_cmpeq_epi8_mask(second, lookup.middle[r]);
        found = _mm512_or_si512(found, _mm512_maskz_permutexvar_epi8(prefix, third, lookup.table[r]));
    }
    return _mm512_mask_blend_epi8(high, first, _mm512_xor_si512(found, lookup.common));
}

// The sequences of the block at s that are forms of units of the page's run, at their starts.
inline std::uint64_t InRun(const Lookup& lookup, __m512i first, __m512i second) {
    std::uint64_t in = 0;
    for (unsigned k = 0; k < 2; ++k)
        in |= _mm512_mask_cmple_epu8_mask(_mm512_cmpeq_epi8_mask(first, lookup.runLead[k]),
                                          _mm512_sub_epi8(second, lookup.runFrom[k]), lookup.runSpan[k]);
    return in;
}

// Forms the rows leave out though they may map: overlong ones (leads C0 and C1, E0 before 80-9F)
// and the leads F0-FF, which the loose rule reads as E0-EF.
inline bool HoldsFormsOutsideTheRows(const unsigned char* s, __m512i first) {
    const __mmask64 overlongTwo = _mm512_cmpeq_epi8_mask(_mm512_and_si512(first, _mm512_set1_epi8(-2)),
                                                         _mm512_set1_epi8(static_cast<char>(0xC0)));
    const __mmask64 fromF0 = _mm512_cmpge_epu8_mask(first, _mm512_set1_epi8(static_cast<char>(0xF0)));
    const __mmask64 overlongThree = _mm512_cmpeq_epi8_mask(first, _mm512_set1_epi8(static_cast<char>(0xE0))) &
                                    _mm512_cmplt_epu8_mask(_mm512_loadu_si512(s + 1), _mm512_set1_epi8(static_cast<char>(0xA0)));
    return (overlongTwo | fromF0 | overlongThree) != 0;
}

}  // namespace

// 64 bytes a block, the way the AVX-512 decoder takes them: a well-shaped block has each of its
// sequences looked up at its start and the starts kept by one compression; blocks follow each
// other every 64 bytes, carrying over the continuation bytes the last sequence runs into the next,
// so that where a block starts never waits on the block before.
std::ptrdiff_t Utf8ToPageAvx512(const unsigned char* source, std::size_t bytes, char* dest,
                                const unsigned char* toPage) {
    std::size_t at = 0;
    std::size_t written = 0;
    // ASCII first, before the rows are set up: a text of it pays for nothing else.
    while (bytes - at >= 64) {
        const __m512i v = _mm512_loadu_si512(source + at);
        if (_mm512_movepi8_mask(v) != 0) break;
        _mm512_storeu_si512(dest + written, v);
        written += 64;
        at += 64;
    }
    if (at == bytes) return static_cast<std::ptrdiff_t>(written);
    const Lookup* kept = bytes - at < 66 ? nullptr : LookupOf(toPage);
    if (kept == nullptr) {
        const std::ptrdiff_t rest = Utf8ToPageAvx2(source + at, bytes - at, dest + written, toPage);
        return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
    }
    const Lookup& lookup = *kept;
    // Bit 0: byte `at` is the last sequence's continuation byte, already converted; bit 1: at + 1.
    std::uint64_t carried = 0;
    constexpr unsigned kUntriedAfterMiss = 1;
    unsigned untried = 0;
    while (bytes - at >= 66) {
        const unsigned char* s = source + at;
        const __m512i v = _mm512_loadu_si512(s);
        const __mmask64 high = _mm512_movepi8_mask(v);
        if ((high | carried) == 0) {
            _mm512_storeu_si512(dest + written, v);
            written += 64;
            at += 64;
            // Then 128 bytes a step while ASCII lasts, entered only from an ASCII block, so that
            // it is no branch on data in other text.
            while (bytes - at >= 128) {
                const __m512i a = _mm512_loadu_si512(source + at), b = _mm512_loadu_si512(source + at + 64);
                if (_mm512_movepi8_mask(_mm512_or_si512(a, b)) != 0) break;
                _mm512_storeu_si512(dest + written, a);
                _mm512_storeu_si512(dest + written + 64, b);
                written += 128;
                at += 128;
            }
            continue;
        }
        const std::uint64_t lead = _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xC0)));
        // A block whose every form is of the page's run, as most of a text in one script, takes a
        // second byte and an add a lead, without the rows. After a block that is not, the next few
        // go by the rows untried: in mixed text nearly every block has other forms.
        if (lookup.hasRun && untried-- == 0) {
            const __m512i second = _mm512_loadu_si512(s + 1);
            const std::uint64_t run = _mm512_cmpeq_epi8_mask(v, lookup.runLead[0]);
            const std::uint64_t in = InRun(lookup, v, second);
            const std::uint64_t continuation = high & ~lead;
            if (in == lead && continuation == (lead << 1 | carried)) {
                const __m512i runBytes = _mm512_mask_add_epi8(_mm512_add_epi8(second, lookup.runAdd[1]), run, second, lookup.runAdd[0]);
                const std::uint64_t starts = ~continuation;
                _mm512_storeu_si512(dest + written, _mm512_maskz_compress_epi8(starts, _mm512_mask_blend_epi8(high, v, runBytes)));
                written += static_cast<std::size_t>(std::popcount(starts));
                at += 64;
                carried = lead >> 63;
                untried = 0;
                continue;
            }
            untried = kUntriedAfterMiss;
        }
        const std::uint64_t lead3 = _mm512_cmpge_epu8_mask(v, _mm512_set1_epi8(static_cast<char>(0xE0)));
        const std::uint64_t continuation = high & ~lead;
        const std::uint64_t misplaced = continuation ^ (lead << 1 | lead3 << 2 | carried);
        if (misplaced == 0 && !HoldsFormsOutsideTheRows(s, v)) {
            const std::uint64_t starts = ~continuation;
            _mm512_storeu_si512(dest + written, _mm512_maskz_compress_epi8(starts, PageBytes(lookup, s, v, high, lead3 != 0)));
            written += static_cast<std::size_t>(std::popcount(starts));
            at += 64;
            carried = lead >> 63 | lead3 >> 62;
            continue;
        }
        // The last sequence converted needs its continuation bytes.
        if ((misplaced & carried) != 0) return kMalformed;
        // The sequence rule takes the block, or at least 8 bytes up to its first misplaced one, so
        // that a run of odd blocks does not shape each byte's block anew.
        const std::size_t end =
            at + (misplaced == 0 ? 64 : std::max<std::size_t>(static_cast<std::size_t>(std::countr_zero(misplaced)) + 1, 8));
        at += static_cast<std::size_t>(std::popcount(carried));
        carried = 0;
        while (at < end)
            if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    }
    // The last block's loads went past these bytes, so they are there.
    for (; carried != 0; carried >>= 1, ++at)
        if (!IsContinuation(source[at])) return kMalformed;
    // A short end goes by the sequence rule, as the AVX2 kernel would take it after setting up.
    const Kernel end = bytes - at < 16 ? Utf8ToPagePlain : Utf8ToPageAvx2;
    const std::ptrdiff_t rest = end(source + at, bytes - at, dest + written, toPage);
    return rest == kMalformed ? kMalformed : static_cast<std::ptrdiff_t>(written) + rest;
}

}  // namespace backward

#endif
