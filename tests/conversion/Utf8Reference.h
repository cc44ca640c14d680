#pragma once

#include <cstdint>
#include <string>

// Plain, one-unit-at-a-time statements of the UTF-8 rules, without fast paths or bounds tricks.
// The kernels are checked against these.
namespace reference {

// Decodes a zero-terminated byte string the simple way: a missing byte at the end reads the
// terminator, which is never a continuation byte. Returns false for malformed input.
inline bool Decode(const std::string& bytes, std::u16string& out, std::size_t limit = SIZE_MAX) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.c_str());
    std::size_t i = 0;
    auto continuation = [&](std::size_t at) { return (s[at] & 0xC0) == 0x80; };
    while (i < bytes.size() && out.size() < limit) {
        unsigned b = s[i];
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            i += 1;
        } else if (!(b & 0x20)) {
            if (!continuation(i + 1)) return false;
            out += static_cast<char16_t>(((b & 0x1F) << 6) | (s[i + 1] & 0x3F));
            i += 2;
        } else {
            if (!continuation(i + 1) || !continuation(i + 2)) return false;
            out += static_cast<char16_t>(((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F));
            i += 3;
        }
    }
    return true;
}

inline std::string EncodeUnit(char16_t unit) {
    unsigned u = unit;
    std::string out;
    if (u <= 0x7F) {
        out += static_cast<char>(u);
    } else if (u <= 0x7FF) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

// Whole sequences while they fit in `room` bytes.
inline std::string Encode(const std::u16string& text, std::size_t room = SIZE_MAX) {
    std::string out;
    for (char16_t unit : text) {
        std::string sequence = EncodeUnit(unit);
        if (out.size() + sequence.size() > room) break;
        out += sequence;
    }
    return out;
}

}  // namespace reference
