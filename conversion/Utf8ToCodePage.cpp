#include "TextConversion.h"

std::string Utf8ToCodePage(const std::string& bytes) { return Utf16ToCodePage(DecodeUtf8(bytes)); }
