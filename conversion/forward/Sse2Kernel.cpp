#include "ForwardKernels.h"

#if defined(__x86_64__)
#include <emmintrin.h>

namespace forward {

// SSE2 has no byte shuffle to look forms up with, so only ASCII runs go sixteen at a time.
std::size_t ConvertSse2(const Utf8Forms& forms, const unsigned char* source, std::size_t count,
                        unsigned char* dest) {
    unsigned char* out = dest;
    std::size_t i = 0;
    while (count - i >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const unsigned upper = static_cast<unsigned>(_mm_movemask_epi8(block));
        // Sixteen bytes stored whatever the run's length: the room covers it.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        if (upper == 0) {
            out += 16;
            i += 16;
            continue;
        }
        // The ASCII before the first upper byte is kept, the rest of the block through its last
        // upper byte goes by the table.
        const std::size_t end = i + static_cast<unsigned>(31 - __builtin_clz(upper)) + 1;
        const auto ascii = static_cast<unsigned>(__builtin_ctz(upper));
        out += ascii;
        for (i += ascii; i < end; ++i) out = PutForm(forms, source[i], out);
    }
    for (; i < count; ++i) out = PutForm(forms, source[i], out);
    return static_cast<std::size_t>(out - dest);
}

}  // namespace forward
#endif
