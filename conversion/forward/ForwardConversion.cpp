#include "ForwardConversion.h"

#include <memory>
#include <new>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "ForwardKernels.h"

namespace forward {

bool TryCodePageToUtf8(const std::string& text, std::string& utf8) {
    const CodePageTable* page = CodePageTable::Find(GetACP());
    if (!page) return false;
    utf8.clear();
    if (text.empty()) return true;
    const Utf8Forms& forms = FormsFor(*page);
    const Kernel kernel = forms.keepsAscii ? ChosenKernel() : ConvertPlain;
    if (text.size() > (SIZE_MAX - 1) / 3) throw std::bad_alloc();
    // Uninitialised worst-case room; the result keeps only what was written.
    const std::unique_ptr<unsigned char[]> room(new unsigned char[Room(text.size())]);
    const std::size_t written = kernel(forms, reinterpret_cast<const unsigned char*>(text.data()),
                                       text.size(), room.get());
    utf8.assign(reinterpret_cast<const char*>(room.get()), written);
    return true;
}

}  // namespace forward
