/*
 * Builds the table of UTF-8 forms that the kernels copy from and keeps one per supported page.
 * FormsFor finds the page's slot and has Build fill it once; Build encodes all 256 bytes, then
 * uses RowsPastAreSimple to see how much of the upper half follows a regular pattern.
 */
#include "Utf8Forms.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "CodePageTable.h"

namespace forward {

namespace {

// Whether rows `from` to 7 of the planes take the shape `varyingRows` describes.
bool RowsPastAreSimple(const Utf8Forms& forms, unsigned from) {
    const auto& lead = forms.upper[0];
    const auto& second = forms.upper[1];
    const auto& third = forms.upper[2];
    for (unsigned row = from; row < 8; ++row)
        for (unsigned n = 0; n < 16; ++n) {
            const unsigned at = 16 * row;
            if (lead[at + n] != lead[at] || third[at + n] != 0) return false;
            // A row mapped to U+0410-U+041F passes: its lead is 0xD0 throughout and its second
            // bytes, 0x90-0x9F, equal 0x90 ^ n.
            if ((second[at + n] ^ n) != second[at]) return false;
        }
    return true;
}

Utf8Forms Build(const CodePageTable& page) {
    Utf8Forms forms{};
    forms.keepsAscii = page.KeepsAscii();
    for (unsigned byte = 0; byte < 256; ++byte) {
        const unsigned u = page.ToUnicode(static_cast<unsigned char>(byte));
        auto& f = forms.form[byte];
        if (u <= 0x7F) {
            f[0] = static_cast<unsigned char>(u);
            forms.length[byte] = 1;
        } else if (u <= 0x7FF) {
            f[0] = static_cast<unsigned char>(0xC0 | (u >> 6));
            f[1] = static_cast<unsigned char>(0x80 | (u & 0x3F));
            forms.length[byte] = 2;
        } else {
            f[0] = static_cast<unsigned char>(0xE0 | (u >> 12));
            f[1] = static_cast<unsigned char>(0x80 | ((u >> 6) & 0x3F));
            f[2] = static_cast<unsigned char>(0x80 | (u & 0x3F));
            forms.length[byte] = 3;
        }
        if (byte >= 0x80) {
            for (unsigned k = 0; k < 3; ++k) forms.upper[k][byte - 0x80] = f[k];
            // Byte 0xE9 with a two-byte form sets bit 6 of entry 9, in table 0 only.
            for (unsigned k = 0; k < 2; ++k)
                if (forms.length[byte] > k + 1) forms.longerRows[k][byte & 0x0F] |= static_cast<unsigned char>(1u << ((byte >> 4) - 8));
        }
    }
    // Reads the planes, so it must follow the loop; the smallest count that fits is taken.
    forms.varyingRows = RowsPastAreSimple(forms, 2) ? 2 : RowsPastAreSimple(forms, 4) ? 4 : 8;
    return forms;
}

}  // namespace

const Utf8Forms& FormsFor(const CodePageTable& page) {
    // One slot per supported page, each built once, by whichever thread asks first.
    struct Slot {
        std::once_flag built;
        std::unique_ptr<const Utf8Forms> forms;
    };
    const std::span<const unsigned> numbers = CodePageTable::SupportedNumbers();
    // Never resized, so references handed out stay valid.
    static std::vector<Slot> slots(numbers.size());
    // The search has no end test: the page's number must be a supported one.
    std::size_t i = 0;
    while (numbers[i] != page.Number()) ++i;
    Slot& slot = slots[i];
    std::call_once(slot.built, [&] { slot.forms = std::make_unique<const Utf8Forms>(Build(page)); });
    return *slot.forms;
}

}  // namespace forward
