#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::ptrdiff_t DecodePlain(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes) {
    std::size_t written = 0;
    std::size_t i = 0;
    while (i + 3 <= bytes && written < limit) {
        const std::size_t length = DecodeSequence(source + i, dest[written]);
        if (length == 0) return kMalformed;
        i += length;
        ++written;
    }
    // The last one or two bytes, from a copy with two zero bytes after it: a sequence cut short
    // reads them as it would a terminator, and fails the same way.
    if (i < bytes && written < limit) {
        unsigned char last[4] = {source[i], 0, 0, 0};
        if (bytes - i == 2) last[1] = source[i + 1];
        for (std::size_t at = 0; at < bytes - i && written < limit; ++written) {
            const std::size_t length = DecodeSequence(last + at, dest[written]);
            if (length == 0) return kMalformed;
            at += length;
        }
    }
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace utf8_kernels
