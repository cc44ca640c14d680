/*
 * Converts text in the ANSI code page GetACP names to UTF-8 by copying ready-made forms.
 */
#include "ForwardConversion.h"

#include <new>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "ForwardKernels.h"
#include "WrittenString.h"

namespace forward {

bool TryCodePageToUtf8(const std::string& text, std::string& utf8) {
    const CodePageTable* page = CodePageTable::Find(GetACP());
    // An unknown page leaves utf8 as it was.
    if (!page) return false;
    utf8.clear();
    if (text.empty()) return true;
    const Utf8Forms& forms = FormsFor(*page);
    const Kernel kernel = forms.keepsAscii ? ChosenKernel() : ConvertPlain;
    // Past this limit 3 * size + 1 would wrap and the kernel would overrun too small a room.
    if (text.size() > (SIZE_MAX - 1) / 3) throw std::bad_alloc();
    utf8 = WrittenString<std::string>(Room(text.size()), [&](char* room, std::size_t) {
        return kernel(forms, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                      reinterpret_cast<unsigned char*>(room));
    });
    return true;
}

}  // namespace forward
