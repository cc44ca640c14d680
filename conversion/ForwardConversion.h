#pragma once

#include <string>

// Single-byte page text to UTF-8 in one pass over a table of each byte's form.
namespace forward {

// The UTF-8 bytes of text in the active page, or false when the active page is not one this
// path knows.
bool TryCodePageToUtf8(const std::string& text, std::string& utf8);

}  // namespace forward
