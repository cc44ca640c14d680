/*
 * Builds two-way lookup tables for the single-byte pages in kCodePages and hands them out by
 * number. Find scans for the page; its first caller builds the table while concurrent callers for
 * that page wait. Later calls return the same pointer, which the caller must not delete.
 */
#include "CodePageTable.h"

#include <memory>
#include <mutex>

#include "CodePageData.h"

using codepage_data::kCodePages;

namespace {

constexpr auto kNumbers = [] {
    std::array<unsigned, kCodePages.size()> numbers{};
    for (std::size_t i = 0; i < kCodePages.size(); ++i) numbers[i] = kCodePages[i].number;
    return numbers;
}();

}  // namespace

CodePageTable::CodePageTable(unsigned number, char defaultChar,
                             const std::array<char16_t, 256>& toUnicode)
    : number_(number), defaultChar_(defaultChar), toUnicode_(toUnicode) {
    for (unsigned byte = 0; byte < 256; ++byte) {
        // On page 1251 byte 0xC0 is U+0410, so entry 0x0410 becomes 0xC0.
        fromUnicode_[toUnicode_[byte]] = static_cast<unsigned char>(byte);
        if (byte < 0x80 && toUnicode_[byte] != byte) keepsAscii_ = false;
    }
}

const CodePageTable* CodePageTable::Find(unsigned number) {
    // The 64 KB reverse table is built on first use, so only the pages in use cost memory.
    static std::array<std::once_flag, kCodePages.size()> built;
    static std::array<std::unique_ptr<CodePageTable>, kCodePages.size()> tables;
    for (std::size_t i = 0; i < kCodePages.size(); ++i) {
        if (kCodePages[i].number != number) continue;
        std::call_once(built[i], [i] {
            const auto& data = kCodePages[i];
            // The table keeps a reference to data.toUnicode, so that array must outlive it.
            tables[i] = std::make_unique<CodePageTable>(data.number, data.defaultChar, data.toUnicode);
        });
        return tables[i].get();
    }
    return nullptr;
}

std::span<const unsigned> CodePageTable::SupportedNumbers() { return kNumbers; }
