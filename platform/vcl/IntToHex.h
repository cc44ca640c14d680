#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Upper-case hexadecimal digits of a value's 32-bit two's complement, at least `digits` long.
// Inline, and one string made once: the hex dump asks for one of these per byte.
inline std::string IntToHex(int value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char buffer[8];
    char* const end = buffer + sizeof buffer;
    char* start = end;
    auto bits = static_cast<unsigned>(value);
    do {
        *--start = kDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    const auto length = static_cast<std::size_t>(end - start);
    if (digits <= static_cast<int>(length)) return std::string(start, end);
    std::string out(static_cast<std::size_t>(digits), '0');
    std::copy(start, end, out.end() - static_cast<std::ptrdiff_t>(length));
    return out;
}
