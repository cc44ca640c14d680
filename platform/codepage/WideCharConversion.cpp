#include "WideCharConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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
    const bool keepsAscii = table->KeepsAscii();
    // Indexed in size_t: an int index plus a block would overflow for counts near INT_MAX.
    const auto n = static_cast<std::size_t>(count);
    std::size_t i = 0;
    // Eight bytes at a time; a run of ASCII needs no table where the page keeps ASCII as it is.
    for (; i + 8 <= n; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, bytes + i, sizeof eight);
        if (keepsAscii && (eight & 0x8080808080808080u) == 0) {
            for (std::size_t k = 0; k < 8; ++k) dest[i + k] = bytes[i + k];
        } else {
            for (std::size_t k = 0; k < 8; ++k) dest[i + k] = toUnicode[bytes[i + k]];
        }
    }
    for (; i < n; ++i) dest[i] = toUnicode[bytes[i]];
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
    auto convert = [&](std::size_t at) {
        const unsigned char byte = fromUnicode[source[at]];
        const bool mapped = toUnicode[byte] == source[at];
        usedDefault |= !mapped;
        if (destCapacity) dest[at] = mapped ? static_cast<char>(byte) : replacement;
    };
    // Indexed in size_t: an int index plus a block would overflow for counts near INT_MAX.
    const auto n = static_cast<std::size_t>(count);
    std::size_t i = 0;
    // Four units at a time; a run of ASCII needs no table where the page keeps ASCII as it is.
    if (destCapacity && table->KeepsAscii()) {
        for (; i + 4 <= n; i += 4) {
            std::uint64_t four;
            std::memcpy(&four, source + i, sizeof four);
            if ((four & 0xFF80FF80FF80FF80u) == 0) {
                for (std::size_t k = 0; k < 4; ++k) dest[i + k] = static_cast<char>(source[i + k]);
            } else {
                for (std::size_t k = 0; k < 4; ++k) convert(i + k);
            }
        }
    }
    for (; i < n; ++i) convert(i);
    if (usedDefaultChar) *usedDefaultChar = usedDefault;
    return count;
}
