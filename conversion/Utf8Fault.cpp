#include "Utf8Fault.h"

#include <cstring>

// The decoder's rules, one sequence at a time: only where a sequence needs continuation bytes
// are they looked at. ASCII goes eight bytes a step.
std::optional<TUtf8Fault> FirstUtf8Fault(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const auto continues = [&](std::size_t at) { return at < size && (s[at] & 0xC0) == 0x80; };
    std::size_t i = 0;
    while (i < size) {
        if (i + 8 <= size) {
            unsigned long long block;
            std::memcpy(&block, s + i, 8);
            if (!(block & 0x8080808080808080ULL)) {
                i += 8;
                continue;
            }
        }
        const unsigned lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int continuations = (lead & 0x20) ? 2 : 1;
        for (int k = 1; k <= continuations; ++k)
            if (!continues(i + static_cast<std::size_t>(k))) return TUtf8Fault{i, continuations};
        i += static_cast<std::size_t>(continuations) + 1;
    }
    return std::nullopt;
}
