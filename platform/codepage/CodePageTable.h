#pragma once

#include <array>
#include <span>

// One Windows single-byte code page: every byte maps to one UTF-16 unit, and the mapping is a
// bijection, so the reverse lookup is the exact inverse. Units without a byte have no mapping;
// there is no best fit.
class CodePageTable {
public:
    // The table for a code page number such as 1251, or nullptr when it is not supported.
    static const CodePageTable* Find(unsigned number);

    // The supported code page numbers, in ascending order.
    static std::span<const unsigned> SupportedNumbers();

    unsigned Number() const noexcept { return number_; }
    char DefaultChar() const noexcept { return defaultChar_; }

    char16_t ToUnicode(unsigned char byte) const noexcept { return toUnicode_[byte]; }

    // Whether bytes 0x00-0x7F are the units U+0000-U+007F, so ASCII needs no table.
    bool KeepsAscii() const noexcept { return keepsAscii_; }

    // Stores the byte for a unit and returns true, or returns false when no byte maps to it.
    bool FromUnicode(char16_t unit, unsigned char& byte) const noexcept {
        byte = fromUnicode_[unit];
        return toUnicode_[byte] == unit;
    }

    // The raw tables, for loops that must not reload them after every store.
    const char16_t* ToUnicodeData() const noexcept { return toUnicode_.data(); }
    const unsigned char* FromUnicodeData() const noexcept { return fromUnicode_.data(); }

    CodePageTable(unsigned number, char defaultChar, const std::array<char16_t, 256>& toUnicode);

private:
    unsigned number_;
    char defaultChar_;
    const std::array<char16_t, 256>& toUnicode_;
    bool keepsAscii_ = true;
    // Any byte will do for an unmapped unit: FromUnicode tells it apart by the round trip.
    std::array<unsigned char, 65536> fromUnicode_{};
};
