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

// Decodes sequences from source[read] on while a whole three-byte form is there to read, so no
// sequence needs an end check, and until `limit` units are written. Returns false at a
// malformed sequence; otherwise `read` and `written` tell how far it got.
bool DecodeWhileThreeRemain(char16_t* dest, std::size_t& written, std::size_t limit,
                            const unsigned char* source, std::size_t bytes, std::size_t& read) {
    // Counted in locals: a store into dest could otherwise change them for the compiler.
    std::size_t i = read;
    std::size_t w = written;
    while (i + 3 <= bytes && w < limit) {
        // Fast paths, eight bytes at a time: all ASCII, or four two-byte forms.
        if (kLittleEndian && i + 8 <= bytes && w + 8 <= limit) {
            const std::uint64_t eight = Load64(source + i);
            if ((eight & 0x8080808080808080u) == 0) {
                for (std::size_t k = 0; k < 8; ++k) dest[w + k] = source[i + k];
                w += 8;
                i += 8;
                continue;
            }
            if (AllTwoBytePairs(eight)) {
                const std::uint64_t four = ((eight & 0x001F001F001F001Fu) << 6) | ((eight >> 8) & 0x003F003F003F003Fu);
                std::memcpy(dest + w, &four, sizeof four);
                w += 4;
                i += 8;
                continue;
            }
        }
        const unsigned b = source[i];
        if (b < 0x80) {
            dest[w++] = static_cast<char16_t>(b);
            i += 1;
            continue;
        }
        const unsigned c1 = source[i + 1];
        if (!IsContinuation(c1)) return false;
        if ((b & 0x20) == 0) {
            dest[w++] = static_cast<char16_t>(((b & 0x1Fu) << 6) | (c1 & 0x3Fu));
            i += 2;
            continue;
        }
        const unsigned c2 = source[i + 2];
        if (!IsContinuation(c2)) return false;
        dest[w++] = static_cast<char16_t>(((b & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu));
        i += 3;
    }
    read = i;
    written = w;
    return true;
}

}  // namespace

std::ptrdiff_t DecodeBytes(char16_t* dest, std::size_t limit, const unsigned char* source,
                           std::size_t bytes) {
    std::size_t written = 0;
    std::size_t i = 0;
    if (!DecodeWhileThreeRemain(dest, written, limit, source, bytes, i)) return kMalformed;
    if (i < bytes && written < limit) {
        // The last one or two bytes, from a copy with two zero bytes after it: a sequence cut
        // short reads them as it would the terminator, and fails the same way.
        const std::size_t rest = bytes - i;
        unsigned char last[4] = {source[i], 0, 0, 0};
        if (rest == 2) last[1] = source[i + 1];
        std::size_t at = 0;
        if (!DecodeWhileThreeRemain(dest, written, limit, last, rest + 2, at)) return kMalformed;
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
