#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The 64-unit rows of a page's unit to byte table that hold anything but its commonest byte, cut
// in quarters of 16 units, for kernels that look units up with 16-entry byte shuffles. A page maps
// only a few rows, so a block can look up every one of them at a fixed cost, whatever units it
// holds; every other row gives the commonest byte.
namespace backward {

struct PageRows {
    struct Quarter {
        // The quarter's bytes XOR the commonest byte, so that a row left out adds nothing.
        alignas(16) std::array<unsigned char, 16> bytes;
    };
    struct Row {
        unsigned char lead;     // C2-DF for a two-byte form, E0-EF for a three-byte one
        unsigned char middle;   // a three-byte form's second byte
        std::uint16_t holding;  // bit k: quarter k holds anything
        std::uint16_t first;    // its four quarters: quarters[first, first + 4)
    };
    unsigned char common;  // the byte of every unit of a row left out
    // Two-byte forms past the overlong leads C0 and C1; three-byte forms from U+0800 on.
    std::vector<Row> twoByte;
    std::vector<Row> threeByte;
    std::vector<Quarter> quarters;
    // twoByte's row of each lead by lead & 0x1F, kNoRow for one that gives the commonest byte.
    static constexpr std::int16_t kNoRow = -1;
    std::array<std::int16_t, 32> twoByteRowOf;
    // The longest stretch of two-byte units within the rows of two leads in a row that the page
    // maps to bytes in a row: mostly a script's letters (1251's А-я, 1252's A0-FF), which a kernel
    // converts by adding a number a lead instead of looking them up. None (first > last) where
    // no stretch has 16 units.
    struct Run {
        std::uint16_t first = 1, last = 0;
        unsigned char firstByte = 0;
    };
    Run run;
};

// The rows of a 64 KB table, worked out once a table and kept by its address: only for tables
// that live as long as the process, as ToPageTable's do.
const PageRows& PageRowsOf(const unsigned char* toPage);

}  // namespace backward
