/*
 * One call of the chosen kernel writes all the digits into room of exactly their size.
 */
#include "HexDigits.h"

#include <cstdint>
#include <new>

#include "Dispatch.h"
#include "WrittenString.h"

std::string HexDigits(const std::string& bytes) {
    // Beyond this, doubling the size would wrap and leave too little room.
    if (bytes.size() > SIZE_MAX / 2) throw std::bad_alloc();
    const hex::Kernel kernel = dispatch::Chosen().digits;
    return WrittenString<std::string>(2 * bytes.size(), [&](char* digits, std::size_t) {
        return kernel(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digits);
    });
}
