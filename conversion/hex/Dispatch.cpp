/*
 * Lists the hex kernels built for the platform and picks the widest the processor runs.
 */
#include "HexKernels.h"

namespace hex {

namespace {

constexpr NamedKernel kKernels[] = {
    {"plain", DigitsPlain},
#if defined(__x86_64__)
    {"sse2", DigitsSse2},
    {"avx2", DigitsAvx2},
    {"avx512", DigitsAvx512},
#endif
};

}  // namespace

std::span<const NamedKernel> Kernels() { return kKernels; }

bool Runs(Kernel kernel) {
#if defined(__x86_64__)
    if (kernel == DigitsAvx2) return __builtin_cpu_supports("avx2");
    if (kernel == DigitsAvx512) return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
#endif
    // Every x86-64 processor has SSE2, so the other kernels need no test.
    return kernel != nullptr;
}

Kernel ChosenKernel() {
    // Set on the first call, once even when threads race.
    static const Kernel chosen = [] {
#if defined(__x86_64__)
        // Widest first, as the first that runs wins.
        for (Kernel k : {DigitsAvx512, DigitsAvx2})
            if (Runs(k)) return k;
        return Kernel{DigitsSse2};
#else
        return Kernel{DigitsPlain};
#endif
    }();
    return chosen;
}

}  // namespace hex
