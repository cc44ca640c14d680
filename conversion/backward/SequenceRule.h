#pragma once

#include <cstddef>

// The decoder's loose rule for one sequence, shared by every kernel of this direction so that it
// is written once. Internal linkage: the kernels are built with different target flags, and one
// shared out-of-line copy could carry instructions another kernel's processor lacks.
namespace {

inline bool IsContinuation(unsigned byte) { return (byte & 0xC0u) == 0x80u; }

// Decodes the sequence at source[at] into `unit`, reading nothing at or past `end`. Returns its
// length, or 0 when a continuation byte is wrong or missing (a sequence cut off by the end).
inline std::size_t DecodeSequence(const unsigned char* source, std::size_t at, std::size_t end,
                                  unsigned& unit) {
    const unsigned lead = source[at];
    if (lead < 0x80) {
        unit = lead;
        return 1;
    }
    if (at + 1 >= end || !IsContinuation(source[at + 1])) return 0;
    const unsigned middle = source[at + 1] & 0x3Fu;
    if ((lead & 0x20u) == 0) {
        unit = ((lead & 0x1Fu) << 6) | middle;
        return 2;
    }
    if (at + 2 >= end || !IsContinuation(source[at + 2])) return 0;
    unit = ((lead & 0x0Fu) << 12) | (middle << 6) | (source[at + 2] & 0x3Fu);
    return 3;
}

// Converts the sequence at source[at] to its byte in dest[written]; false when malformed.
inline bool ConvertSequence(const unsigned char* source, std::size_t& at, std::size_t end,
                            char* dest, std::size_t& written, const unsigned char* toPage) {
    unsigned unit = 0;
    const std::size_t length = DecodeSequence(source, at, end, unit);
    if (length == 0) return false;
    dest[written++] = static_cast<char>(toPage[unit]);
    at += length;
    return true;
}

}  // namespace
