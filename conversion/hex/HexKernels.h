#pragma once

#include <cstddef>

// The kernels behind HexDigits, open to the tests and the benchmarks; the dispatcher picks one.
namespace hex {

// Writes two upper-case hex digits for each of `count` bytes into dest, which has room for
// exactly 2 * count, and returns the digits written.
using Kernel = std::size_t (*)(const unsigned char* source, std::size_t count, char* dest);

std::size_t DigitsPlain(const unsigned char*, std::size_t, char*);
#if defined(__x86_64__)
std::size_t DigitsSse2(const unsigned char*, std::size_t, char*);
std::size_t DigitsAvx2(const unsigned char*, std::size_t, char*);
std::size_t DigitsAvx512(const unsigned char*, std::size_t, char*);
#endif

// The step the vector kernels end on.
inline char* PutDigits(unsigned char byte, char* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out[0] = kDigits[byte >> 4];
    out[1] = kDigits[byte & 0xF];
    return out + 2;
}

}  // namespace hex
