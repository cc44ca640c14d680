/*
 * Produces hex digits from the lowest nibble up, filling the buffer from its end, then pads with
 * leading zeros.
 */
#include "IntToHex.h"

std::string IntToHex(int value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char buffer[8];
    int length = 0;
    auto bits = static_cast<unsigned>(value);
    // Tested last, so 0 still yields one digit; -1 fills all eight.
    do {
        buffer[7 - length++] = kDigits[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    std::string out;
    if (digits > length) out.assign(static_cast<std::size_t>(digits - length), '0');
    out.append(buffer + 8 - length, static_cast<std::size_t>(length));
    return out;
}
