/*
 * Measures text one element at a time, and finishes the tails of under 64 elements that the AVX2
 * measures leave.
 */
#include "Utf8Kernels.h"
#include "Utf8Sequence.h"

namespace utf8_kernels {

std::size_t FormBytesPlain(const char16_t* source, std::size_t units) {
    std::size_t bytes = 0;
    // Surrogates count three bytes each, so a pair adds six.
    for (std::size_t i = 0; i < units; ++i) bytes += EncodedLength(source[i]);
    return bytes;
}

std::size_t StartsPlain(const unsigned char* source, std::size_t bytes) {
    std::size_t starts = 0;
    for (std::size_t i = 0; i < bytes; ++i) starts += !IsContinuation(source[i]);
    return starts;
}

}  // namespace utf8_kernels
