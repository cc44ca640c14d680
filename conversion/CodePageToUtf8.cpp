#include "TextConversion.h"

#include "ForwardConversion.h"

// Without an active page (a bad setting the application has reported) the result is empty, as
// the system conversion would make it.
std::string CodePageToUtf8(const std::string& text) {
    std::string utf8;
    forward::TryCodePageToUtf8(text, utf8);
    return utf8;
}
