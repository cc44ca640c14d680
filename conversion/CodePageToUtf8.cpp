#include "TextConversion.h"

#include "ForwardConversion.h"

std::string CodePageToUtf8(const std::string& text) {
    std::string utf8;
    if (forward::TryCodePageToUtf8(text, utf8)) return utf8;
    // No page the tables know: the system conversion decides, as it always has.
    return EncodeUtf8(CodePageToUtf16(text));
}
