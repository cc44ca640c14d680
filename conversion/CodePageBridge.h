#pragma once

#include <string>

// The bridges between text in the active ANSI code page and UTF-16, through the system
// conversions with flags 0. Both give empty output for empty input or a failed conversion.

std::u16string CodePageToUtf16(const std::string& bytes);

// Units the page lacks become its default character.
std::string Utf16ToCodePage(const std::u16string& text);
