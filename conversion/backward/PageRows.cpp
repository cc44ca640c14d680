/*
 * Reduces a 65536-entry unit to byte table to the 64-unit rows that differ from its commonest
 * byte, plus one run of consecutive bytes. PageRowsOf looks the table's address up in a shared
 * linked list and, on a miss, builds the rows under a mutex and publishes them at the head. Build
 * must find the commonest byte first, since the quarters are stored XORed with it.
 */
#include "PageRows.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>

namespace backward {

namespace {

constexpr std::size_t kUnits = 65536;

unsigned char CommonestByte(const unsigned char* toPage) {
    std::array<std::size_t, 256> counts{};
    for (std::size_t unit = 0; unit < kUnits; ++unit) ++counts[toPage[unit]];
    unsigned best = 0;
    // On a tie the lower byte value stays.
    for (unsigned byte = 1; byte < 256; ++byte)
        if (counts[byte] > counts[best]) best = byte;
    return static_cast<unsigned char>(best);
}

// Adds the row of units row * 64 to row * 64 + 63 when any of them differs from the commonest byte.
void AddRow(PageRows& rows, std::vector<PageRows::Row>& list, unsigned row, unsigned char lead,
            unsigned char middle, const unsigned char* toPage) {
    // At most 30 + 992 rows of four quarters are added, 4088 in all, so the index fits 16 bits.
    const auto first = static_cast<std::uint16_t>(rows.quarters.size());
    unsigned holding = 0;
    for (unsigned which = 0; which < 4; ++which) {
        PageRows::Quarter quarter{};
        bool differs = false;
        for (unsigned k = 0; k < 16; ++k) {
            quarter.bytes[k] = toPage[row * 64 + which * 16 + k] ^ rows.common;
            differs = differs || quarter.bytes[k] != 0;
        }
        rows.quarters.push_back(quarter);
        if (differs) holding |= 1u << which;
    }
    // A kept row keeps all four quarters, even equal ones, so quarter k is at first + k.
    if (holding != 0) list.push_back({lead, middle, static_cast<std::uint16_t>(holding), first});
    else rows.quarters.resize(first);
}

// A stretch from 0x90 still climbing at 0x100 is measured as 0x90-0xFF, then goes on from ((0x100
// >> 6) - 1) << 6 = 0xC0.
PageRows::Run LongestRun(const unsigned char* toPage) {
    PageRows::Run best;
    unsigned start = 0x80;
    for (unsigned unit = 0x80; unit < 0x800; ++unit) {
        // The stretch ends where the bytes stop following each other or a third lead would begin.
        const bool ends = unit + 1 == 0x800 || toPage[unit + 1] != toPage[unit] + 1u || ((unit + 1) >> 6) - (start >> 6) > 1;
        // Byte 0xFF also ends a stretch: 0xFF + 1u is 0x100, which no byte equals, so a run never
        // wraps to 0.
        if (!ends) continue;
        if (unit - start >= 15 && (best.first > best.last || unit - start > static_cast<unsigned>(best.last - best.first)))
            best = {static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(unit), toPage[start]};
        // A stretch cut by the third lead goes on from the second.
        start = unit + 1 < 0x800 && toPage[unit + 1] == toPage[unit] + 1u ? std::max(start, (((unit + 1) >> 6) - 1) << 6) : unit + 1;
    }
    return best;
}

PageRows Build(const unsigned char* toPage) {
    PageRows rows;
    rows.common = CommonestByte(toPage);
    rows.twoByteRowOf.fill(PageRows::kNoRow);
    for (unsigned lead = 0xC2; lead <= 0xDF; ++lead) {
        const std::size_t before = rows.twoByte.size();
        AddRow(rows, rows.twoByte, lead & 0x1Fu, static_cast<unsigned char>(lead), 0, toPage);
        if (rows.twoByte.size() != before) rows.twoByteRowOf[lead & 0x1Fu] = static_cast<std::int16_t>(before);
    }
    // Row 0x20 is U+0800, with lead E0 and middle A0.
    for (unsigned row = 0x20; row < 0x400; ++row)
        AddRow(rows, rows.threeByte, row, static_cast<unsigned char>(0xE0 | (row >> 6)),
               static_cast<unsigned char>(0x80 | (row & 0x3Fu)), toPage);
    rows.run = LongestRun(toPage);
    return rows;
}

// Built rows are never freed, so a reader walks the list without a lock.
struct Node {
    const unsigned char* table;
    PageRows rows;
    const Node* next;
};

std::atomic<const Node*> built{nullptr};

const Node* Find(const Node* node, const unsigned char* toPage) {
    while (node != nullptr && node->table != toPage) node = node->next;
    return node;
}

}  // namespace

const PageRows& PageRowsOf(const unsigned char* toPage) {
    if (const Node* node = Find(built.load(std::memory_order_acquire), toPage)) return node->rows;
    static std::mutex building;
    const std::lock_guard<std::mutex> lock(building);
    const Node* head = built.load(std::memory_order_acquire);
    // Another thread may have added this table before the lock was taken.
    if (const Node* node = Find(head, toPage)) return node->rows;
    const Node* node = new Node{toPage, Build(toPage), head};
    // The release store pairs with the acquire load, so a reader that sees the node sees its
    // finished rows.
    built.store(node, std::memory_order_release);
    return node->rows;
}

}  // namespace backward
