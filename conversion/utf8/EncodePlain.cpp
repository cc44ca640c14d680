/*
 * Encodes units one by one and stops before the first whose form would overrun room, so no form is
 * split.
 */
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::size_t EncodePlain(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units) {
    std::size_t written = 0;
    for (std::size_t i = 0; i < units; ++i) {
        if (written + EncodedLength(source[i]) > room) break;
        written += EncodeSequence(source[i], dest + written);
    }
    return written;
}

}  // namespace utf8_kernels
