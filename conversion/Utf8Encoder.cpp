#include "Utf8Encoder.h"

#include <algorithm>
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

}  // namespace

std::size_t EncodeUnits(unsigned char* dest, std::size_t room, const char16_t* source,
                        std::size_t units) {
    std::size_t written = 0;
    std::size_t i = 0;
    // While even three bytes a unit surely fit, encode without checking the room each time.
    for (std::size_t safe; (safe = std::min(units - i, (room - written) / 3)) >= 4;) {
        unsigned char* out = dest + written;
        const char16_t* in = source + i;
        const char16_t* const end = in + safe;
        while (in < end) {
            const unsigned u = *in;
            if (u <= 0x7F) {
                // Fast path: four ASCII units at a time, tried where ASCII begins.
                if (kLittleEndian && end - in >= 4 && (Load64(in) & 0xFF80FF80FF80FF80u) == 0) {
                    for (std::size_t k = 0; k < 4; ++k) out[k] = static_cast<unsigned char>(in[k]);
                    out += 4;
                    in += 4;
                    continue;
                }
                *out++ = static_cast<unsigned char>(u);
            } else if (u <= 0x7FF) {
                out[0] = static_cast<unsigned char>(0xC0 | (u >> 6));
                out[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
                out += 2;
            } else {
                out[0] = static_cast<unsigned char>(0xE0 | (u >> 12));
                out[1] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
                out[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
                out += 3;
            }
            ++in;
        }
        written = static_cast<std::size_t>(out - dest);
        i += safe;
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
