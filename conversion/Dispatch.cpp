#include "Dispatch.h"

#include <cstdlib>
#include <cstring>

namespace dispatch {

namespace {

// Measures byte by byte cost as much as the conversion, more than the copy that trims a result,
// so only the vector tables have them.
constexpr Target kTargets[] = {
    {"plain", forward::ConvertPlain, backward::Utf8ToPagePlain, utf8_kernels::EncodePlain, utf8_kernels::DecodePlain,
     nullptr, nullptr, nullptr, hex::DigitsPlain},
#if defined(__x86_64__)
    {"sse2", forward::ConvertSse2, backward::Utf8ToPageSse2, utf8_kernels::EncodeSse2, utf8_kernels::DecodeSse2,
     nullptr, nullptr, nullptr, hex::DigitsSse2},
    {"avx2", forward::ConvertAvx2, backward::Utf8ToPageAvx2, utf8_kernels::EncodeAvx2, utf8_kernels::DecodeAvx2,
     forward::FormsLengthAvx2, utf8_kernels::FormBytesAvx2, utf8_kernels::StartsAvx2, hex::DigitsAvx2},
    {"avx512", forward::ConvertAvx512, backward::Utf8ToPageAvx512, utf8_kernels::EncodeAvx512,
     utf8_kernels::DecodeAvx512, forward::FormsLengthAvx2, utf8_kernels::FormBytesAvx2, utf8_kernels::StartsAvx2,
     hex::DigitsAvx512},
#endif
};

// The instruction sets, asked of the processor once: the n-th table runs where n of them are.
unsigned LevelsHere() {
#if defined(__x86_64__)
    static const unsigned levels = [] {
        __builtin_cpu_init();
        // x86-64 always has SSE2. Every processor with AVX2 has POPCNT, asked for anyway; the
        // AVX-512 kernels permute and compress bytes (VBMI, VBMI2) and deposit bits (BMI2).
        if (!(__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt"))) return 2u;
        const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
                            __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2");
        return avx512 ? 4u : 3u;
    }();
    return levels;
#else
    return 1;
#endif
}

}  // namespace

std::span<const Target> Targets() { return kTargets; }

bool RunsHere(const Target& target) {
    for (unsigned level = 0; level < std::size(kTargets); ++level)
        if (std::strcmp(kTargets[level].name, target.name) == 0) return level < LevelsHere();
    return false;
}

const Target* Find(const char* name) {
    for (const Target& target : kTargets)
        if (std::strcmp(target.name, name) == 0) return RunsHere(target) ? &target : nullptr;
    return nullptr;
}

// TARNIX_TARGET=plain, sse2 or avx2 runs the whole routines on that table instead, where this
// processor runs it: how the tests and the bench see what a processor with less would get.
const Target& Chosen() {
    static const Target& chosen = []() -> const Target& {
        if (const char* name = std::getenv("TARNIX_TARGET"))
            if (const Target* target = Find(name)) return *target;
        return kTargets[LevelsHere() - 1];
    }();
    return chosen;
}

}  // namespace dispatch
