#pragma once

#include "AnsiCodePage.h"

// Conversions between a single-byte code page and UTF-16, with the calling conventions of the
// Windows functions of the same names:
// - codePage is CP_ACP or a supported page number; flags must be 0;
// - lengths are explicit and positive (no -1 for a zero-terminated source);
// - the result is the count written, or 0 on failure: an unknown page, flags other than 0, an
//   absent or empty source, a negative length, or a destination too small for the whole result;
// - a destCapacity of 0 asks for the count the conversion needs and writes nothing.
// Nothing is zero-terminated.

// Every byte has a unit, so this never needs a replacement.
int MultiByteToWideChar(unsigned codePage, unsigned long flags, const char* source,
                        int sourceLength, char16_t* dest, int destCapacity);

// A unit without a byte becomes *defaultChar, or the page's own default character '?' when
// defaultChar is null; *usedDefaultChar, when given, tells whether that happened.
int WideCharToMultiByte(unsigned codePage, unsigned long flags, const char16_t* source,
                        int sourceLength, char* dest, int destCapacity, const char* defaultChar,
                        bool* usedDefaultChar);
