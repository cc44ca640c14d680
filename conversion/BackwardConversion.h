#pragma once

#include <string>

#include "Utf8ToPageKernels.h"

class CodePageTable;

// UTF-8 to a single-byte page in one pass.
namespace backward {

// The whole conversion of `bytes` to `page` with the given kernel; empty when malformed.
std::string ConvertWith(Kernel kernel, const std::string& bytes, const CodePageTable& page);

// The conversion to the active page with the chosen kernel.
std::string Utf8ToActivePage(const std::string& bytes);

}  // namespace backward
