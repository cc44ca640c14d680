#include "Utf8Decoder.h"

#include <algorithm>

#include "Dispatch.h"
#include "GuessedSize.h"
#include "Utf8Kernels.h"
#include "WrittenString.h"

namespace utf8_detail {

static_assert(kMalformed == utf8_kernels::kMalformed);

std::ptrdiff_t DecodeBytes(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    return dispatch::Chosen().decode(dest, limit, source, bytes);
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
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto decode = [&](std::size_t room) {
        return WrittenString<std::u16string>(room, [&](char16_t* units, std::size_t limit) {
            const std::ptrdiff_t written = utf8_detail::DecodeBytes(units, limit, source, bytes.size());
            return written == utf8_detail::kMalformed ? 0 : static_cast<std::size_t>(written);
        });
    };
    // Never more units than bytes: the room of short texts, and of any text where the processor
    // measures slowly. Any other long text has its units guessed rather than trimmed after, at the
    // cost of a copy: a text the guess holds, as kernels stop at the limit, is decoded with room to
    // spare. One that fills it is measured: well-shaped UTF-8 has a unit for each byte that
    // continues no sequence, with one unit more to tell when that was not enough. A stray
    // continuation byte, which the loose rule reads as a lead, gives more units, and then the room
    // is a unit a byte.
    const utf8_kernels::StartsKernel measure = dispatch::Chosen().starts;
    if (bytes.size() * sizeof(char16_t) <= kKeptRoom || !measure) return decode(bytes.size());
    const std::size_t guess = GuessedSize(bytes.size(), [&](std::size_t at, std::size_t count) {
        return measure(source + at, count);
    });
    if (guess >= bytes.size()) return decode(bytes.size());
    if (std::u16string text = decode(guess); text.size() < guess) return text;
    const std::size_t starts = measure(source, bytes.size());
    if (starts == bytes.size()) return decode(starts);
    std::u16string text = decode(starts + 1);
    if (text.size() <= starts) return text;
    return decode(bytes.size());
}
