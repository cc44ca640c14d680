#include "BackwardConversion.h"

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"
#include "WrittenString.h"

namespace backward {

std::string ConvertWith(Kernel kernel, const std::string& bytes, const CodePageTable& page) {
    if (bytes.empty()) return {};
    // Never more bytes out than in.
    return WrittenString<std::string>(bytes.size() + kSlack, [&](char* room, std::size_t) {
        const std::ptrdiff_t written =
            kernel(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), room, ToPageTable(page));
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
