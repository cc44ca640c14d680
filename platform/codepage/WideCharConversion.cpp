#include "WideCharConversion.h"

#include "CodePageTable.h"

namespace {

const CodePageTable* Resolve(unsigned codePage) {
    return CodePageTable::Find(codePage == CP_ACP ? GetACP() : codePage);
}

// Checks what both directions share, and tells how many elements to convert: 0 for a failure,
// or the source length, which is also the result's length on a single-byte page.
int CheckedLength(unsigned long flags, const void* source, int sourceLength, const void* dest,
                  int destCapacity) {
    if (flags != 0 || !source || sourceLength <= 0 || destCapacity < 0) return 0;
    if (destCapacity == 0) return sourceLength;
    if (!dest || destCapacity < sourceLength) return 0;
    return sourceLength;
}

}  // namespace

int MultiByteToWideChar(unsigned codePage, unsigned long flags, const char* source,
                        int sourceLength, char16_t* dest, int destCapacity) {
    const CodePageTable* table = Resolve(codePage);
    int count = CheckedLength(flags, source, sourceLength, dest, destCapacity);
    if (!table || count == 0) return 0;
    if (destCapacity == 0) return count;
    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    const char16_t* toUnicode = table->ToUnicodeData();
    for (int i = 0; i < count; ++i) dest[i] = toUnicode[bytes[i]];
    return count;
}

int WideCharToMultiByte(unsigned codePage, unsigned long flags, const char16_t* source,
                        int sourceLength, char* dest, int destCapacity, const char* defaultChar,
                        bool* usedDefaultChar) {
    const CodePageTable* table = Resolve(codePage);
    int count = CheckedLength(flags, source, sourceLength, dest, destCapacity);
    if (!table || count == 0) return 0;
    const char replacement = defaultChar ? *defaultChar : table->DefaultChar();
    const char16_t* toUnicode = table->ToUnicodeData();
    const unsigned char* fromUnicode = table->FromUnicodeData();
    bool usedDefault = false;
    for (int i = 0; i < count; ++i) {
        const unsigned char byte = fromUnicode[source[i]];
        const bool mapped = toUnicode[byte] == source[i];
        usedDefault |= !mapped;
        if (destCapacity) dest[i] = mapped ? static_cast<char>(byte) : replacement;
    }
    if (usedDefaultChar) *usedDefaultChar = usedDefault;
    return count;
}
