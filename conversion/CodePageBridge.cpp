#include "CodePageBridge.h"

#include <algorithm>

#include "WideCharConversion.h"

namespace {

// The system calls count in int, so longer texts go through in pieces. A single-byte page maps
// element to element, so any place is a fair cut.
constexpr std::size_t kPiece = std::size_t{1} << 29;

}  // namespace

std::u16string CodePageToUtf16(const std::string& bytes) {
    if (bytes.empty()) return {};
    std::u16string text(bytes.size() + 1, u'\0');
    std::size_t produced = 0;
    for (std::size_t done = 0; done < bytes.size();) {
        const int length = static_cast<int>(std::min(kPiece, bytes.size() - done));
        const int count = MultiByteToWideChar(CP_ACP, 0, bytes.data() + done, length,
                                              text.data() + produced, length + 1);
        if (count <= 0) return {};
        produced += static_cast<std::size_t>(count);
        done += static_cast<std::size_t>(length);
    }
    text.resize(produced);
    return text;
}

std::string Utf16ToCodePage(const std::u16string& text) {
    if (text.empty()) return {};
    // One byte a unit: every supported page is a single-byte one.
    std::string bytes(text.size() + 1, '\0');
    std::size_t produced = 0;
    for (std::size_t done = 0; done < text.size();) {
        const int count = static_cast<int>(std::min(kPiece, text.size() - done));
        const int written = WideCharToMultiByte(CP_ACP, 0, text.data() + done, count,
                                                bytes.data() + produced, count + 1, nullptr,
                                                nullptr);
        if (written <= 0) return {};
        produced += static_cast<std::size_t>(written);
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(produced);
    return bytes;
}
