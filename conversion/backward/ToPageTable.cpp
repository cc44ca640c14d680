/*
 * Flattens a code page into an array of one byte for each 16-bit unit, made on first use. The
 * page's place among the supported numbers picks both its once flag and its table, so different
 * pages can be built at the same time.
 */
#include <array>
#include <memory>
#include <mutex>

#include "CodePageTable.h"
#include "Utf8ToPageKernels.h"

namespace backward {

namespace {

constexpr std::size_t kUnits = 65536;
constexpr std::size_t kMostPages = 16;

std::unique_ptr<unsigned char[]> Fold(const CodePageTable& page) {
    auto table = std::make_unique<unsigned char[]>(kUnits);
    for (std::size_t unit = 0; unit < kUnits; ++unit) {
        unsigned char byte = 0;
        table[unit] = page.FromUnicode(static_cast<char16_t>(unit), byte)
                          ? byte
                          : static_cast<unsigned char>(page.DefaultChar());
    }
    return table;
}

}  // namespace

const unsigned char* ToPageTable(const CodePageTable& page) {
    static std::array<std::once_flag, kMostPages> built;
    static std::array<std::unique_ptr<unsigned char[]>, kMostPages> tables;
    const auto numbers = CodePageTable::SupportedNumbers();
    std::size_t slot = 0;
    while (slot < numbers.size() && numbers[slot] != page.Number()) ++slot;
    // If Fold throws, the flag stays unset and the next call tries again.
    std::call_once(built.at(slot), [&] { tables.at(slot) = Fold(page); });
    return tables.at(slot).get();
}

}  // namespace backward
