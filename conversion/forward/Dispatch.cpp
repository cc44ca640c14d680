/*
 * Lists the forward kernels and picks the conversion and measuring functions by what the processor
 * supports. Each choice is made once, on first use, and kept in a static.
 */
#include "ForwardKernels.h"

namespace forward {

namespace {

constexpr NamedKernel kKernels[] = {
    {"plain", ConvertPlain},
#if defined(__x86_64__)
    {"sse2", ConvertSse2},
    {"avx2", ConvertAvx2},
    {"avx512", ConvertAvx512},
#endif
};

}  // namespace

std::span<const NamedKernel> Kernels() { return kKernels; }

bool Runs(Kernel kernel) {
#if defined(__x86_64__)
    if (kernel == ConvertAvx2) return __builtin_cpu_supports("avx2");
    // BMI2 is checked too, since that kernel uses pdep and bzhi.
    if (kernel == ConvertAvx512)
        return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
               __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2") &&
               __builtin_cpu_supports("bmi2");
#endif
    // SSE2 belongs to every x86-64 processor, so the remaining kernels need no check.
    return kernel != nullptr;
}

Kernel ChosenKernel() {
    static const Kernel chosen = [] {
#if defined(__x86_64__)
        // Widest first, as the first that runs is taken.
        for (Kernel k : {ConvertAvx512, ConvertAvx2})
            if (Runs(k)) return k;
        return Kernel{ConvertSse2};
#else
        return Kernel{ConvertPlain};
#endif
    }();
    return chosen;
}

Measure ChosenMeasure() {
#if defined(__x86_64__)
    // Null tells the caller not to measure but to reserve the worst case.
    static const Measure chosen = Runs(ConvertAvx2) ? FormsLengthAvx2 : nullptr;
    return chosen;
#else
    return nullptr;
#endif
}

}  // namespace forward
