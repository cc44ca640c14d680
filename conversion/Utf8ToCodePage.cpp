#include "TextConversion.h"
#include "BackwardConversion.h"

// The same as Utf16ToCodePage(DecodeUtf8(bytes)), in one pass with no UTF-16 in between.
std::string Utf8ToCodePage(const std::string& bytes) { return backward::Utf8ToActivePage(bytes); }
