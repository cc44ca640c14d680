#include "ForwardConversion.h"

#include <algorithm>
#include <new>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"
#include "ForwardKernels.h"
#include "GuessedSize.h"
#include "WrittenString.h"

namespace forward {

namespace {

// Converts into `room` bytes a chunk at a time, measuring a chunk only where the room left might
// not hold its worst case, since the kernels write without looking at the room; false when the
// room is too small.
bool ConvertInto(Kernel kernel, Measure measure, const Utf8Forms& forms, const unsigned char* source,
                 std::size_t count, unsigned char* dest, std::size_t room, std::size_t& written) {
    constexpr std::size_t kChunk = 16384;
    written = 0;
    for (std::size_t at = 0; at < count;) {
        const std::size_t length = std::min(kChunk, count - at);
        if (room - written < Room(length) && room - written < measure(forms, source + at, length) + kFormSlack)
            return false;
        written += kernel(forms, source + at, length, dest + written);
        at += length;
    }
    return true;
}

}  // namespace

bool TryCodePageToUtf8(const std::string& text, std::string& utf8) {
    const CodePageTable* page = CodePageTable::Find(GetACP());
    if (!page) return false;
    utf8.clear();
    if (text.empty()) return true;
    const Utf8Forms& forms = FormsFor(*page);
    const dispatch::Target& chosen = dispatch::Chosen();
    const Kernel kernel = forms.keepsAscii ? chosen.forward : ConvertPlain;
    if (text.size() > (SIZE_MAX - 1) / 3) throw std::bad_alloc();
    const auto* source = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t room = Room(text.size());
    // Room that would be trimmed afterwards, at the cost of a copy, is guessed instead where the
    // processor measures fast, so the result is made at about its size.
    const Measure measure = forms.keepsAscii ? chosen.formsLength : nullptr;
    if (room > kKeptRoom && measure) {
        const std::size_t guess = std::min(room, GuessedSize(text.size(), [&](std::size_t at, std::size_t count) {
                                               return measure(forms, source + at, count);
                                           }));
        bool fits = true;
        utf8 = WrittenString<std::string>(guess, [&](char* bytes, std::size_t size) {
            std::size_t written = 0;
            fits = ConvertInto(kernel, measure, forms, source, text.size(), reinterpret_cast<unsigned char*>(bytes),
                               size, written);
            return fits ? written : 0;
        });
        if (fits) return true;
        room = measure(forms, source, text.size()) + kFormSlack;
    }
    utf8 = WrittenString<std::string>(room, [&](char* bytes, std::size_t) {
        return kernel(forms, source, text.size(), reinterpret_cast<unsigned char*>(bytes));
    });
    return true;
}

}  // namespace forward
