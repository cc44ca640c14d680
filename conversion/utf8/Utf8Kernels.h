#pragma once

#include <cstddef>

// The UTF-8 kernels of each instruction set, for the encoder, the decoder and their tests.
// Every kernel has the contract of utf8_detail::EncodeUnits or utf8_detail::DecodeBytes and
// gives the plain kernel's result for every input.
namespace utf8_kernels {

inline constexpr std::ptrdiff_t kMalformed = -1;

using EncodeKernel = std::size_t (*)(unsigned char* dest, std::size_t room, const char16_t* source,
                                     std::size_t units);
using DecodeKernel = std::ptrdiff_t (*)(char16_t* dest, std::size_t limit, const unsigned char* source,
                                        std::size_t bytes);

// What the whole-string routines size their results by: the bytes of the units' forms, and the
// bytes that continue no sequence, which are the units of well-shaped UTF-8. Null where no measure
// is faster than trimming the result afterwards.
using FormBytesKernel = std::size_t (*)(const char16_t* source, std::size_t units);
using StartsKernel = std::size_t (*)(const unsigned char* source, std::size_t bytes);

std::size_t EncodePlain(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units);
std::ptrdiff_t DecodePlain(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes);
std::size_t FormBytesPlain(const char16_t* source, std::size_t units);
std::size_t StartsPlain(const unsigned char* source, std::size_t bytes);

#if defined(__x86_64__)
std::size_t EncodeSse2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units);
std::ptrdiff_t DecodeSse2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes);
std::size_t EncodeAvx2(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units);
std::ptrdiff_t DecodeAvx2(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes);
std::size_t FormBytesAvx2(const char16_t* source, std::size_t units);
std::size_t StartsAvx2(const unsigned char* source, std::size_t bytes);
std::size_t EncodeAvx512(unsigned char* dest, std::size_t room, const char16_t* source, std::size_t units);
std::ptrdiff_t DecodeAvx512(char16_t* dest, std::size_t limit, const unsigned char* source, std::size_t bytes);
#endif

}  // namespace utf8_kernels
