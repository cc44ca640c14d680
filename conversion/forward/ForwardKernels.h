#pragma once

#include <cstddef>
#include <cstring>

#include "Utf8Forms.h"

// The kernels behind CodePageToUtf8 for single-byte pages, open to the tests.
namespace forward {

// Converts `count` bytes into dest and returns the bytes written. dest must have Room(count), or
// FormsLength and kFormSlack more, when that is less.
using Kernel = std::size_t (*)(const Utf8Forms& forms, const unsigned char* source,
                               std::size_t count, unsigned char* dest);

// Three bytes a byte at most, and one more for the last form's four-byte store.
constexpr std::size_t Room(std::size_t count) { return 3 * count + 1; }

// No kernel stores further than this past the end of the forms it writes: a whole register.
constexpr std::size_t kFormSlack = 64;

// The bytes of the forms of `count` bytes of a page that keeps ASCII.
using Measure = std::size_t (*)(const Utf8Forms& forms, const unsigned char* source, std::size_t count);
std::size_t FormsLengthPlain(const Utf8Forms&, const unsigned char*, std::size_t);
#if defined(__x86_64__)
std::size_t FormsLengthAvx2(const Utf8Forms&, const unsigned char*, std::size_t);
#endif

std::size_t ConvertPlain(const Utf8Forms&, const unsigned char*, std::size_t, unsigned char*);
#if defined(__x86_64__)
std::size_t ConvertSse2(const Utf8Forms&, const unsigned char*, std::size_t, unsigned char*);
std::size_t ConvertAvx2(const Utf8Forms&, const unsigned char*, std::size_t, unsigned char*);
std::size_t ConvertAvx512(const Utf8Forms&, const unsigned char*, std::size_t, unsigned char*);
#endif

// The one step every kernel falls back to.
inline unsigned char* PutForm(const Utf8Forms& forms, unsigned char byte, unsigned char* out) {
    std::memcpy(out, forms.form[byte].data(), 4);
    return out + forms.length[byte];
}

}  // namespace forward
