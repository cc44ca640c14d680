#pragma once

#include <cstddef>

class CodePageTable;

// Kernels of UTF-8 to a single-byte page, in one pass: the decoder's loose rules feeding a unit
// to byte lookup. Internal to the conversion core; the tests call each one directly.
namespace backward {

inline constexpr std::ptrdiff_t kMalformed = -1;

// Room a kernel may write past its output, for whole-register stores.
inline constexpr std::size_t kSlack = 64;

// Converts `bytes` bytes into dest, which has room for bytes + kSlack. `toPage` gives the page's
// byte for each of the 65536 units, the default character where it has none. Returns the bytes
// written, or kMalformed. The vector kernels assume a page that keeps ASCII as it is, and the AVX2
// and AVX-512 kernels keep what they work out from a table by the table's address (PageRows.h),
// so `toPage` must be a table ToPageTable made.
using Kernel = std::ptrdiff_t (*)(const unsigned char* source, std::size_t bytes, char* dest,
                                  const unsigned char* toPage);

std::ptrdiff_t Utf8ToPagePlain(const unsigned char*, std::size_t, char*, const unsigned char*);
#if defined(__x86_64__)
std::ptrdiff_t Utf8ToPageSse2(const unsigned char*, std::size_t, char*, const unsigned char*);
std::ptrdiff_t Utf8ToPageAvx2(const unsigned char*, std::size_t, char*, const unsigned char*);
std::ptrdiff_t Utf8ToPageAvx512(const unsigned char*, std::size_t, char*, const unsigned char*);
#endif

// The page's 64 KB unit to byte table with its default character folded in; built once a page.
const unsigned char* ToPageTable(const CodePageTable& page);

}  // namespace backward
