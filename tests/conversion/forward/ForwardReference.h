#pragma once

#include <array>
#include <string>

#include "AnsiCodePage.h"
#include "CodePageBridge.h"
#include "Utf8Encoder.h"

// Each byte's UTF-8 form by the reference composition, for a page made active here.
inline std::array<std::string, 256> ReferenceForms(unsigned page) {
    SetAnsiCodePage(page);
    std::array<std::string, 256> forms;
    for (unsigned b = 0; b < 256; ++b) forms[b] = EncodeUtf8(CodePageToUtf16(std::string(1, static_cast<char>(b))));
    return forms;
}

inline std::string ReferenceOf(const std::array<std::string, 256>& forms, const std::string& text) {
    std::string out;
    for (unsigned char b : text) out += forms[b];
    return out;
}
