#include "Utf8Encoder.h"

#include <algorithm>

#include "Dispatch.h"
#include "GuessedSize.h"
#include "Utf8Kernels.h"
#include "WrittenString.h"

namespace utf8_detail {

std::size_t EncodeUnits(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    return dispatch::Chosen().encode(dest, room, source, units);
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
    const auto encode = [&](char* bytes, std::size_t size) {
        return utf8_detail::EncodeUnits(reinterpret_cast<unsigned char*>(bytes), size, text.data(), text.size());
    };
    // Three bytes a unit at most. Room that would be trimmed afterwards, at the cost of a copy, is
    // guessed instead where the processor measures fast, so the result is made at about its size.
    std::size_t room = 3 * text.size();
    const utf8_kernels::FormBytesKernel measure = dispatch::Chosen().formBytes;
    if (room > kKeptRoom && measure) {
        const std::size_t guess = std::min(room, GuessedSize(text.size(), [&](std::size_t at, std::size_t count) {
                                               return measure(text.data() + at, count);
                                           }));
        bool whole = false;
        std::string out = WrittenString<std::string>(guess, [&](char* bytes, std::size_t size) {
            const std::size_t written = encode(bytes, size);
            // The kernel stops at the last whole form that fits: with room for the longest left, it
            // stopped at the end.
            whole = size - written >= 3;
            return written;
        });
        if (whole) return out;
        room = measure(text.data(), text.size());
    }
    return WrittenString<std::string>(room, encode);
}
