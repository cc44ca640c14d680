/*
 * Composes the page bridge with the UTF-8 codec, one nested call each way.
 */
#include "TextConversion.h"

std::string CodePageToUtf8(const std::string& text) { return EncodeUtf8(CodePageToUtf16(text)); }

std::string Utf8ToCodePage(const std::string& bytes) { return Utf16ToCodePage(DecodeUtf8(bytes)); }
