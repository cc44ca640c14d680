#include "Utf8Decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace utf8_detail {

namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

bool IsContinuation(unsigned byte) { return (byte & 0xC0) == 0x80; }

std::uint64_t Load64(const unsigned char* bytes) {
    std::uint64_t eight;
    std::memcpy(&eight, bytes, sizeof eight);
    return eight;
}

// Four pairs of a two-byte lead (bit 0x80 set, bit 0x20 clear) and a continuation byte.
bool AllTwoBytePairs(std::uint64_t eight) {
    return (eight & 0xC0A0C0A0C0A0C0A0u) == 0x8080808080808080u;
}

}  // namespace

std::ptrdiff_t DecodeBytes(char16_t* dest, std::size_t limit, const unsigned char* source,
                           std::size_t bytes) {
    std::size_t written = 0;
    std::size_t i = 0;
    // While a whole three-byte form is there to read, decode without checking for the end.
    while (i + 3 <= bytes && written < limit) {
        // Fast paths, eight bytes at a time: all ASCII, or four two-byte forms.
        if (kLittleEndian && i + 8 <= bytes && written + 8 <= limit) {
            const std::uint64_t eight = Load64(source + i);
            if ((eight & 0x8080808080808080u) == 0) {
                for (std::size_t k = 0; k < 8; ++k) dest[written + k] = source[i + k];
                written += 8;
                i += 8;
                continue;
            }
            if (AllTwoBytePairs(eight)) {
                const std::uint64_t four = ((eight & 0x001F001F001F001Fu) << 6) | ((eight >> 8) & 0x003F003F003F003Fu);
                std::memcpy(dest + written, &four, sizeof four);
                written += 4;
                i += 8;
                continue;
            }
        }
        const unsigned b = source[i];
        if (b < 0x80) {
            dest[written++] = static_cast<char16_t>(b);
            i += 1;
            continue;
        }
        const unsigned c1 = source[i + 1];
        if (!IsContinuation(c1)) return kMalformed;
        if ((b & 0x20) == 0) {
            dest[written++] = static_cast<char16_t>(((b & 0x1Fu) << 6) | (c1 & 0x3Fu));
            i += 2;
            continue;
        }
        const unsigned c2 = source[i + 2];
        if (!IsContinuation(c2)) return kMalformed;
        dest[written++] = static_cast<char16_t>(((b & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu));
        i += 3;
    }
    // The last bytes one sequence at a time, never reading past the end.
    while (i < bytes && written < limit) {
        const unsigned b = source[i];
        if (b < 0x80) {
            dest[written++] = static_cast<char16_t>(b);
            i += 1;
        } else if ((b & 0x20) == 0) {
            if (i + 1 >= bytes || !IsContinuation(source[i + 1])) return kMalformed;
            const unsigned c = source[i + 1];
            dest[written++] = static_cast<char16_t>(((b & 0x1Fu) << 6) | (c & 0x3Fu));
            i += 2;
        } else {
            if (i + 1 >= bytes || !IsContinuation(source[i + 1])) return kMalformed;
            if (i + 2 >= bytes || !IsContinuation(source[i + 2])) return kMalformed;
            const unsigned c1 = source[i + 1];
            const unsigned c2 = source[i + 2];
            dest[written++] = static_cast<char16_t>(((b & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu));
            i += 3;
        }
    }
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace utf8_detail

std::int32_t Utf8ToUtf16Units(char16_t* dest, std::uint32_t destCapacity, const char* source,
                              std::uint32_t sourceBytes) {
    if (!source || destCapacity == 0) return 0;
    // The count must stay a positive 32-bit value, so a larger buffer counts as a full one.
    const std::uint32_t capacity = std::min<std::uint32_t>(destCapacity, INT32_MAX);
    std::ptrdiff_t written = utf8_detail::DecodeBytes(
        dest, capacity, reinterpret_cast<const unsigned char*>(source), sourceBytes);
    if (written == utf8_detail::kMalformed) return -1;
    // A full buffer gives up its last unit to the terminator.
    if (static_cast<std::uint32_t>(written) >= capacity) written = capacity - 1;
    dest[written] = 0;
    return static_cast<std::int32_t>(written + 1);
}

std::u16string DecodeUtf8(const std::string& bytes) {
    if (bytes.empty()) return {};
    // Never more units than bytes, so the kernel reads the whole input.
    std::u16string scratch(bytes.size(), u'\0');
    const std::ptrdiff_t written = utf8_detail::DecodeBytes(
        scratch.data(), scratch.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
        bytes.size());
    if (written == utf8_detail::kMalformed) return {};
    scratch.resize(static_cast<std::size_t>(written));
    return scratch;
}
