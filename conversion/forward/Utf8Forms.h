#pragma once

#include <array>
#include <cstdint>

class CodePageTable;

namespace forward {

// Each byte of one single-byte page with its UTF-8 form, so the kernels copy instead of encoding.
struct Utf8Forms {
    // The form's bytes, padded to four so a kernel may store all four and advance by the length.
    std::array<std::array<unsigned char, 4>, 256> form;
    std::array<std::uint8_t, 256> length;
    // The forms of bytes 0x80-0xFF as three byte planes, zero past each form's length: the tables
    // a vector kernel looks up.
    std::array<std::array<unsigned char, 128>, 3> upper;
    // How many of the upper half's eight rows of sixteen bytes a vector kernel must look up entry
    // by entry, 2, 4 or 8: in the rows past them the lead plane holds one value a row, the second
    // plane the low nibble XOR one value a row, and the third plane zero.
    std::uint8_t varyingRows;
    // Bit r of entry n of table k: byte 0x80 + 16 r + n has a form of more than k + 1 bytes; what
    // a vector kernel measures a text's forms by.
    std::array<std::array<unsigned char, 16>, 2> longerRows;
    // Whether bytes 0x00-0x7F are their own forms, which the vector kernels rely on.
    bool keepsAscii;
};

// The forms for a page, built on its first use; any thread may ask.
const Utf8Forms& FormsFor(const CodePageTable& page);

}  // namespace forward
