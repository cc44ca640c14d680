#pragma once

#include <cstdio>
#include <string>

// The per-byte rule, by the C library's own formatting rather than any table of ours.
inline std::string ReferenceDigits(const unsigned char* bytes, std::size_t count) {
    std::string digits;
    digits.reserve(2 * count);
    char pair[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        digits += pair;
    }
    return digits;
}

inline std::string ReferenceDigits(const std::string& bytes) {
    return ReferenceDigits(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
