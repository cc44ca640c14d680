#include "BackwardConversion.h"

#include <algorithm>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"
#include "GuessedSize.h"
#include "WrittenString.h"

namespace backward {

namespace {

// Converts into `room` bytes a chunk at a time while the room left may not hold the rest, each
// chunk ending before a byte that is no continuation byte: a sequence across it would be
// malformed, and the chunk before finds that. False when the room is too small for what is left,
// or no such byte is near. Kernels write without looking at the room.
bool ConvertInto(Kernel kernel, const unsigned char* source, std::size_t bytes, char* dest, std::size_t room,
                 const unsigned char* toPage, std::ptrdiff_t& written) {
    constexpr std::size_t kChunk = 16384;
    written = 0;
    for (std::size_t at = 0; at < bytes;) {
        const std::size_t space = room - static_cast<std::size_t>(written);
        std::size_t end = bytes;
        if (space < bytes - at + kSlack) {
            if (space < kSlack + kChunk / 4) return false;
            end = at + std::min(kChunk, space - kSlack);
            // Never more than two bytes continue a well-shaped sequence; where more do, the loose
            // rule reads some as leads, and no cut among them is safe.
            const std::size_t least = end - 3;
            while (end > least && (source[end] & 0xC0) == 0x80) --end;
            if ((source[end] & 0xC0) == 0x80) return false;
        }
        const std::ptrdiff_t part = kernel(source + at, end - at, dest + written, toPage);
        if (part == kMalformed) {
            written = kMalformed;
            return true;
        }
        written += part;
        at = end;
    }
    return true;
}

}  // namespace

std::string ConvertWith(Kernel kernel, const std::string& bytes, const CodePageTable& page) {
    if (bytes.empty()) return {};
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* toPage = ToPageTable(page);
    // Never more bytes out than in. Room that would be trimmed afterwards, at the cost of a copy,
    // is guessed instead where the processor measures fast: a byte for each byte that continues no
    // sequence, which is each sequence of well-shaped UTF-8.
    std::size_t room = bytes.size() + kSlack;
    const utf8_kernels::StartsKernel measure = dispatch::Chosen().starts;
    if (room > kKeptRoom && measure) {
        const std::size_t guess = GuessedSize(bytes.size(), [&](std::size_t at, std::size_t count) {
            return measure(source + at, count);
        });
        if (guess < room) {
            bool fits = true;
            std::string out = WrittenString<std::string>(guess, [&](char* dest, std::size_t size) {
                std::ptrdiff_t written = 0;
                fits = ConvertInto(kernel, source, bytes.size(), dest, size, toPage, written);
                return fits && written != kMalformed ? static_cast<std::size_t>(written) : 0;
            });
            if (fits) return out;
        }
    }
    return WrittenString<std::string>(room, [&](char* dest, std::size_t) {
        const std::ptrdiff_t written = kernel(source, bytes.size(), dest, toPage);
        return written == kMalformed ? 0 : static_cast<std::size_t>(written);
    });
}

std::string Utf8ToActivePage(const std::string& bytes) {
    if (bytes.empty()) return {};
    const CodePageTable* page = CodePageTable::Find(GetACP());
    if (!page) return {};
    // The vector kernels assume a page that keeps ASCII.
    return ConvertWith(page->KeepsAscii() ? dispatch::Chosen().backward : Utf8ToPagePlain, bytes, *page);
}

}  // namespace backward
