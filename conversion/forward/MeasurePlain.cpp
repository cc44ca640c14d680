/*
 * Sums the table's form lengths byte by byte; FormsLengthAvx2 leaves its last bytes to it.
 */
#include "ForwardKernels.h"

namespace forward {

std::size_t FormsLengthPlain(const Utf8Forms& forms, const unsigned char* source, std::size_t count) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < count; ++i) length += forms.length[source[i]];
    return length;
}

}  // namespace forward
