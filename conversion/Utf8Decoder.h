#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// UTF-8 to UTF-16 with deliberately loose rules: a lead byte with bit 0x20 clear (0x80-0x9F,
// 0xC0-0xDF) takes one continuation byte, any other byte from 0x80 up takes two, and only the
// continuation bytes are checked. Overlong forms and encoded surrogates decode as they stand; a
// four-byte sequence is never decoded as one character.

// Decodes sourceBytes bytes into dest and stores a terminating zero unit after them.
// destCapacity counts that terminator. Returns the units stored, terminator included; -1 when a
// continuation byte is missing or wrong (including a sequence cut short by the end of the
// source); 0 when the source is absent or destCapacity is 0, in which case nothing is written.
// Never reads beyond sourceBytes.
std::int32_t Utf8ToUtf16Units(char16_t* dest, std::uint32_t destCapacity, const char* source,
                              std::uint32_t sourceBytes);

// The text of a whole byte string, of any length; empty when the bytes are malformed.
std::u16string DecodeUtf8(const std::string& bytes);

namespace utf8_detail {

inline constexpr std::ptrdiff_t kMalformed = -1;

// The kernel under both: decodes until `limit` units are written or the source ends, and returns
// the units written or kMalformed. No terminator, no 32-bit limits.
std::ptrdiff_t DecodeBytes(char16_t* dest, std::size_t limit, const unsigned char* source,
                           std::size_t bytes);

}  // namespace utf8_detail
