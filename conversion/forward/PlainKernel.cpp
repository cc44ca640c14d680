/*
 * Converts byte by byte through PutForm, whose four-byte stores need slack in dest past the last
 * form.
 */
#include "ForwardKernels.h"

namespace forward {

std::size_t ConvertPlain(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                         unsigned char* dest) {
    unsigned char* out = dest;
    for (std::size_t i = 0; i < count; ++i) out = PutForm(forms, source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace forward
