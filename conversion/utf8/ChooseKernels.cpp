#include "Utf8Kernels.h"

namespace utf8_kernels {

// A measure byte by byte costs as much as the conversion, more than the copy that trims a
// result, so only the AVX2 ones are listed.
KernelList RunnableKernels() {
    KernelList list{{{"plain", EncodePlain, DecodePlain, nullptr, nullptr}}, 1};
#if defined(__x86_64__)
    list.items[list.count++] = {"sse2", EncodeSse2, DecodeSse2, nullptr, nullptr};
    // The AVX2 kernels use POPCNT too, which no processor with AVX2 lacks.
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) {
        list.items[list.count++] = {"avx2", EncodeAvx2, DecodeAvx2, FormBytesAvx2, StartsAvx2};
        if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) {
            list.items[list.count++] = {"avx512", EncodeAvx512, DecodeAvx512, FormBytesAvx2, StartsAvx2};
        }
    }
#endif
    return list;
}

const Kernels& Chosen() {
    static const Kernels chosen = [] {
        const KernelList list = RunnableKernels();
        return list.items[list.count - 1];
    }();
    return chosen;
}

}  // namespace utf8_kernels
