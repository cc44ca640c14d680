#pragma once

#include <array>
#include <cstdint>

// For each 8-bit mask, the byte shuffle that packs the masked bytes of an 8-byte group to its
// front, as one little-endian 64-bit word.
namespace {

constexpr std::array<std::uint64_t, 256> kPackShuffles = [] {
    std::array<std::uint64_t, 256> shuffles{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        std::uint64_t word = 0;
        unsigned out = 0;
        for (unsigned bit = 0; bit < 8; ++bit)
            if ((mask >> bit) & 1u) word |= std::uint64_t{bit} << (8 * out++);
        shuffles[mask] = word;
    }
    return shuffles;
}();

}  // namespace
