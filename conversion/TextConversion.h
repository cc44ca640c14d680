#pragma once

#include <string>

#include "CodePageBridge.h"
#include "Utf8Decoder.h"
#include "Utf8Encoder.h"

// Text in the active ANSI code page to its UTF-8 bytes, by way of UTF-16.
std::string CodePageToUtf8(const std::string& text);

// UTF-8 bytes to text in the active ANSI code page, by way of UTF-16; empty when the bytes are
// malformed. Characters the page lacks become its default character.
std::string Utf8ToCodePage(const std::string& bytes);
