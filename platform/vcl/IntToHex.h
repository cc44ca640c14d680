#pragma once

#include <string>

// Upper-case hexadecimal digits of a value's 32-bit two's complement, at least `digits` long.
std::string IntToHex(int value, int digits);
