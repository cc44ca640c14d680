#pragma once

#include <array>
#include <cstdint>

// Byte shuffles that close the gaps between variable-length forms, indexed by a mask of the
// forms' lengths. 0x80 in a shuffle zeroes the byte; only the first `length` bytes are kept.
namespace utf8_kernels {
namespace {

using ShuffleTable = std::array<std::array<std::uint8_t, 16>, 256>;

// Eight units as two-byte words, lead byte first; bit k set: unit k is ASCII and takes one byte.
constexpr ShuffleTable MakeTwoByteTable() {
    ShuffleTable table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned k = 0; k < 8; ++k) {
            table[mask][at++] = static_cast<std::uint8_t>(2 * k);
            if (!(mask >> k & 1)) table[mask][at++] = static_cast<std::uint8_t>(2 * k + 1);
        }
        while (at < 16) table[mask][at++] = 0x80;
    }
    return table;
}

// Four units as four-byte words, lead byte first; bit k: unit k takes two bytes or more, bit k+4:
// it takes three.
constexpr ShuffleTable MakeThreeByteTable() {
    ShuffleTable table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const unsigned length = 1 + (mask >> k & 1) + (mask >> (k + 4) & 1);
            for (unsigned b = 0; b < length; ++b) table[mask][at++] = static_cast<std::uint8_t>(4 * k + b);
        }
        while (at < 16) table[mask][at++] = 0x80;
    }
    return table;
}

// Eight 16-bit words; bit k set: word k is kept.
constexpr ShuffleTable MakeWordTable() {
    ShuffleTable table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned k = 0; k < 8; ++k) {
            if (!(mask >> k & 1)) continue;
            table[mask][at++] = static_cast<std::uint8_t>(2 * k);
            table[mask][at++] = static_cast<std::uint8_t>(2 * k + 1);
        }
        while (at < 16) table[mask][at++] = 0x80;
    }
    return table;
}

// Four units as four-byte words holding, from the low byte, the last byte of the form (the unit
// itself when ASCII), the byte before it and the lead of a three-byte form; bit 2k: unit k takes
// two bytes or more, bit 2k+1: it takes three.
constexpr ShuffleTable MakeLastFirstTable() {
    ShuffleTable table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned k = 0; k < 4; ++k) {
            const unsigned length = 1 + (mask >> 2 * k & 1) + (mask >> (2 * k + 1) & 1);
            for (unsigned b = length; b-- > 0;) table[mask][at++] = static_cast<std::uint8_t>(4 * k + b);
        }
        while (at < 16) table[mask][at++] = 0x80;
    }
    return table;
}

// Eight units as two-byte words, lead byte first, an ASCII unit's word holding the unit in its
// second byte; bit k set: unit k takes two bytes.
constexpr ShuffleTable MakeLeadLastTable() {
    ShuffleTable table{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        unsigned at = 0;
        for (unsigned k = 0; k < 8; ++k) {
            if (mask >> k & 1) table[mask][at++] = static_cast<std::uint8_t>(2 * k);
            table[mask][at++] = static_cast<std::uint8_t>(2 * k + 1);
        }
        while (at < 16) table[mask][at++] = 0x80;
    }
    return table;
}

alignas(16) constexpr ShuffleTable kTwoByteShuffles = MakeTwoByteTable();
alignas(16) constexpr ShuffleTable kThreeByteShuffles = MakeThreeByteTable();
alignas(16) constexpr ShuffleTable kWordShuffles = MakeWordTable();
alignas(16) constexpr ShuffleTable kLastFirstShuffles = MakeLastFirstTable();
alignas(16) constexpr ShuffleTable kLeadLastShuffles = MakeLeadLastTable();

}  // namespace
}  // namespace utf8_kernels
