#include "TextConversion.h"

std::string CodePageToUtf8(const std::string& text) { return EncodeUtf8(CodePageToUtf16(text)); }
