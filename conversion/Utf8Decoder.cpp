#include "Utf8Decoder.h"

#include <algorithm>

#include "Utf8Kernels.h"
#include "WrittenString.h"

namespace utf8_detail {

static_assert(kMalformed == utf8_kernels::kMalformed);

std::ptrdiff_t DecodeBytes(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    return utf8_kernels::Chosen().decode(dest, limit, source, bytes);
}

}  // namespace utf8_detail

std::int32_t Utf8ToUtf16Units(char16_t* dest, std::uint32_t destCapacity, const char* source,
                              std::uint32_t sourceBytes) {
    if (!source || destCapacity == 0) return 0;
    // The count must stay a positive 32-bit value, so a larger buffer counts as a full one.
    const std::uint32_t capacity = std::min<std::uint32_t>(destCapacity, INT32_MAX);
    std::ptrdiff_t written = utf8_detail::DecodeBytes(
        dest, capacity, reinterpret_cast<const unsigned char*>(source), sourceBytes);
    if (written == utf8_detail::kMalformed) return -1;
    // A full buffer gives up its last unit to the terminator.
    if (static_cast<std::uint32_t>(written) >= capacity) written = capacity - 1;
    dest[written] = 0;
    return static_cast<std::int32_t>(written + 1);
}

std::u16string DecodeUtf8(const std::string& bytes) {
    if (bytes.empty()) return {};
    // Never more units than bytes, so the kernel reads the whole input.
    return WrittenString<std::u16string>(bytes.size(), [&](char16_t* units, std::size_t room) {
        const std::ptrdiff_t written = utf8_detail::DecodeBytes(
            units, room, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return written == utf8_detail::kMalformed ? 0 : static_cast<std::size_t>(written);
    });
}
