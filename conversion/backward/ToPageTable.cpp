#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <vector>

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

// A page made by its caller rather than found among the supported ones: it is told apart by
// what it maps, not by its number alone, so two such pages never share a table.
struct OtherPage {
    unsigned number;
    char defaultChar;
    std::array<char16_t, 256> toUnicode;
    std::unique_ptr<unsigned char[]> table;

    bool Is(const CodePageTable& page) const {
        return number == page.Number() && defaultChar == page.DefaultChar() &&
               std::equal(toUnicode.begin(), toUnicode.end(), page.ToUnicodeData());
    }
};

const unsigned char* OtherPageTable(const CodePageTable& page) {
    static std::mutex mutex;
    // Kept for the process's life, as the supported pages' tables are: kernels hold on to them.
    static std::vector<OtherPage> pages;
    const std::lock_guard lock(mutex);
    for (const OtherPage& other : pages)
        if (other.Is(page)) return other.table.get();
    OtherPage other{page.Number(), page.DefaultChar(), {}, Fold(page)};
    std::copy_n(page.ToUnicodeData(), other.toUnicode.size(), other.toUnicode.begin());
    pages.push_back(std::move(other));
    return pages.back().table.get();
}

}  // namespace

const unsigned char* ToPageTable(const CodePageTable& page) {
    static std::array<std::once_flag, kMostPages> built;
    static std::array<std::unique_ptr<unsigned char[]>, kMostPages> tables;
    const auto numbers = CodePageTable::SupportedNumbers();
    std::size_t slot = 0;
    while (slot < numbers.size() && numbers[slot] != page.Number()) ++slot;
    if (slot == numbers.size() || &page != CodePageTable::Find(page.Number())) return OtherPageTable(page);
    std::call_once(built.at(slot), [&] { tables.at(slot) = Fold(page); });
    return tables.at(slot).get();
}

}  // namespace backward
