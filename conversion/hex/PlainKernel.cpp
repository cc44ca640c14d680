/*
 * Writes each byte's two hex digits in turn, without vector instructions, for any count.
 */
#include "HexKernels.h"

namespace hex {

std::size_t DigitsPlain(const unsigned char* source, std::size_t count, char* dest) {
    char* out = dest;
    for (std::size_t i = 0; i < count; ++i) out = PutDigits(source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace hex
