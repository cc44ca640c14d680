#pragma once

#include <cstddef>

// The sequence rules, written once for the plain kernels and the vector kernels' slow blocks.
// Internal linkage: each kernel file is built with its own target flags, and a shared inline
// copy could be taken from a file whose instructions this processor lacks.
namespace utf8_kernels {
namespace {

// Writes the form of one unit and returns its length: 1, 2 or 3.
inline std::size_t EncodeSequence(unsigned u, unsigned char* out) {
    if (u <= 0x7F) {
        out[0] = static_cast<unsigned char>(u);
        return 1;
    }
    if (u <= 0x7FF) {
        out[0] = static_cast<unsigned char>(0xC0 | (u >> 6));
        out[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        return 2;
    }
    out[0] = static_cast<unsigned char>(0xE0 | (u >> 12));
    out[1] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
    out[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
    return 3;
}

inline std::size_t EncodedLength(unsigned u) { return u <= 0x7F ? 1 : u <= 0x7FF ? 2 : 3; }

inline bool IsContinuation(unsigned byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at s, which must have three bytes to read, and returns its length, or 0
// when a continuation byte is missing or wrong.
inline std::size_t DecodeSequence(const unsigned char* s, char16_t& unit) {
    const unsigned b = s[0];
    if (b < 0x80) {
        unit = static_cast<char16_t>(b);
        return 1;
    }
    if (!IsContinuation(s[1])) return 0;
    if ((b & 0x20) == 0) {
        unit = static_cast<char16_t>(((b & 0x1Fu) << 6) | (s[1] & 0x3Fu));
        return 2;
    }
    if (!IsContinuation(s[2])) return 0;
    unit = static_cast<char16_t>(((b & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu));
    return 3;
}

}  // namespace
}  // namespace utf8_kernels
