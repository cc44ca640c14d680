#pragma once

#include <string>

// Two upper-case hex digits for each byte, no separators.
std::string HexDigits(const std::string& bytes);
