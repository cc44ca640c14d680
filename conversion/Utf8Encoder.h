#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// UTF-16 to UTF-8, one unit at a time: surrogates are not paired, so each half becomes its own
// three-byte sequence and a four-byte sequence is never written.

// Encodes sourceUnits units into dest and stores a terminating zero byte after them.
// destCapacity counts that terminator. Only whole sequences are stored, as many as fit in front
// of the terminator. Returns the bytes stored, terminator included; 0 when the source is absent
// or destCapacity is 0, in which case nothing is written.
std::uint32_t Utf16UnitsToUtf8(char* dest, std::uint32_t destCapacity, const char16_t* source,
                               std::uint32_t sourceUnits);

// The UTF-8 bytes of a whole text, of any length.
std::string EncodeUtf8(const std::u16string& text);

namespace utf8_detail {

// The kernel under both: encodes while whole sequences fit in `room` bytes and returns the bytes
// written. No terminator, no 32-bit limits.
std::size_t EncodeUnits(unsigned char* dest, std::size_t room, const char16_t* source,
                        std::size_t units);

}  // namespace utf8_detail
