#include "ForwardConversion.h"

#include <algorithm>
#include <new>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"
#include "ForwardKernels.h"
#include "WrittenString.h"

namespace forward {

bool TryCodePageToUtf8(const std::string& text, std::string& utf8) {
    const CodePageTable* page = CodePageTable::Find(GetACP());
    if (!page) return false;
    utf8.clear();
    if (text.empty()) return true;
    const Utf8Forms& forms = FormsFor(*page);
    const dispatch::Target& chosen = dispatch::Chosen();
    const Kernel kernel = forms.keepsAscii ? chosen.forward : ConvertPlain;
    if (text.size() > (SIZE_MAX - 1) / 3) throw std::bad_alloc();
    const auto* source = reinterpret_cast<const unsigned char*>(text.data());
    // Room that would be trimmed afterwards, at the cost of a copy, is measured first instead
    // where the processor measures fast, so the result is made at about its size.
    std::size_t room = Room(text.size());
    const Measure measure = forms.keepsAscii ? chosen.formsLength : nullptr;
    if (room > kKeptRoom && measure) room = std::min(room, measure(forms, source, text.size()) + kFormSlack);
    utf8 = WrittenString<std::string>(room, [&](char* bytes, std::size_t) {
        return kernel(forms, source, text.size(), reinterpret_cast<unsigned char*>(bytes));
    });
    return true;
}

}  // namespace forward
