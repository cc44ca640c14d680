/*
 * Converts one sequence at a time through the shared rule, which advances both positions itself,
 * and gives up at the first malformed sequence.
 */
#include "SequenceRule.h"
#include "Utf8ToPageKernels.h"

namespace backward {

std::ptrdiff_t Utf8ToPagePlain(const unsigned char* source, std::size_t bytes, char* dest,
                               const unsigned char* toPage) {
    std::size_t at = 0;
    std::size_t written = 0;
    while (at < bytes)
        if (!ConvertSequence(source, at, bytes, dest, written, toPage)) return kMalformed;
    return static_cast<std::ptrdiff_t>(written);
}

}  // namespace backward
