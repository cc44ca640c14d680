#include "Utf8Encoder.h"

#include <bit>
#include <cstring>

namespace utf8_detail {

namespace {

constexpr bool kLittleEndian = std::endian::native == std::endian::little;

std::uint64_t Load64(const char16_t* units) {
    std::uint64_t four;
    std::memcpy(&four, units, sizeof four);
    return four;
}

// Four units from 0x80 to 0x7FF, so each takes a two-byte form.
bool AllTwoByte(std::uint64_t four) {
    constexpr std::uint64_t kHighBits = 0x8000800080008000u;
    return (four & 0xF800F800F800F800u) == 0 && ((four + 0x7F807F807F807F80u) & kHighBits) == kHighBits;
}

// The one-, two- or three-byte form of a unit, packed from the low byte up, and its length.
struct Sequence {
    std::uint32_t bytes;
    std::size_t length;
};

Sequence SequenceOf(std::uint32_t u) {
    const std::uint32_t two = (0xC0 | (u >> 6)) | ((0x80 | (u & 0x3F)) << 8);
    const std::uint32_t three = (0xE0 | (u >> 12)) | ((0x80 | ((u >> 6) & 0x3F)) << 8) | ((0x80 | (u & 0x3F)) << 16);
    // Masks, not branches: text that mixes spaces and letters would mispredict every word.
    const std::uint32_t isWide = 0u - static_cast<std::uint32_t>(u > 0x7F);
    const std::uint32_t isThree = 0u - static_cast<std::uint32_t>(u > 0x7FF);
    std::uint32_t bytes = u ^ ((u ^ two) & isWide);
    bytes ^= (bytes ^ three) & isThree;
    return {bytes, std::size_t{1} + (isWide & 1) + (isThree & 1)};
}

}  // namespace

std::size_t EncodeUnits(unsigned char* dest, std::size_t room, const char16_t* source,
                        std::size_t units) {
    std::size_t written = 0;
    std::size_t i = 0;
    // Four units at a time while even four three-byte forms fit, with a spare byte for the
    // four-byte stores.
    if constexpr (kLittleEndian) {
        while (i + 4 <= units && written + 13 <= room) {
            const std::uint64_t four = Load64(source + i);
            if ((four & 0xFF80FF80FF80FF80u) == 0) {
                for (std::size_t k = 0; k < 4; ++k) dest[written + k] = static_cast<unsigned char>(source[i + k]);
                written += 4;
            } else if (AllTwoByte(four)) {
                const std::uint64_t eight = 0x80C080C080C080C0u | ((four >> 6) & 0x001F001F001F001Fu) |
                                            ((four & 0x003F003F003F003Fu) << 8);
                std::memcpy(dest + written, &eight, sizeof eight);
                written += 8;
            } else {
                for (std::size_t k = 0; k < 4; ++k) {
                    const Sequence sequence = SequenceOf(source[i + k]);
                    std::memcpy(dest + written, &sequence.bytes, sizeof sequence.bytes);
                    written += sequence.length;
                }
            }
            i += 4;
        }
    }
    // The rest one unit at a time, as long as whole forms fit.
    for (; i < units; ++i) {
        const unsigned u = source[i];
        if (u <= 0x7F) {
            if (written + 1 > room) break;
            dest[written++] = static_cast<unsigned char>(u);
        } else if (u <= 0x7FF) {
            if (written + 2 > room) break;
            dest[written++] = static_cast<unsigned char>(0xC0 | (u >> 6));
            dest[written++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        } else {
            if (written + 3 > room) break;
            dest[written++] = static_cast<unsigned char>(0xE0 | (u >> 12));
            dest[written++] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            dest[written++] = static_cast<unsigned char>(0x80 | (u & 0x3F));
        }
    }
    return written;
}

}  // namespace utf8_detail

std::uint32_t Utf16UnitsToUtf8(char* dest, std::uint32_t destCapacity, const char16_t* source,
                               std::uint32_t sourceUnits) {
    if (!source || destCapacity == 0) return 0;
    auto* bytes = reinterpret_cast<unsigned char*>(dest);
    const std::size_t written = utf8_detail::EncodeUnits(bytes, destCapacity - 1, source, sourceUnits);
    bytes[written] = 0;
    return static_cast<std::uint32_t>(written + 1);
}

std::string EncodeUtf8(const std::u16string& text) {
    if (text.empty()) return {};
    // Three bytes per unit is the worst case, so the kernel never stops early.
    std::string scratch(3 * text.size(), '\0');
    const std::size_t written = utf8_detail::EncodeUnits(
        reinterpret_cast<unsigned char*>(scratch.data()), scratch.size(), text.data(), text.size());
    scratch.resize(written);
    return scratch;
}
