#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Byte strings written as hex in test tables, and shown as hex in failure messages.
namespace test_text {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

inline std::string Hex(const std::string& bytes) {
    std::string out;
    char pair[4];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X ", b);
        out += pair;
    }
    return out;
}

inline std::string Hex(const std::u16string& units) {
    std::string out;
    char quad[6];
    for (char16_t u : units) {
        std::snprintf(quad, sizeof quad, "%04X ", static_cast<unsigned>(u));
        out += quad;
    }
    return out;
}

}  // namespace test_text
