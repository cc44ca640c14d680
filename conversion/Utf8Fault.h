#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Where bytes stop being UTF-8 as DecodeUtf8 reads them: the first lead byte whose continuation
// bytes are not all there, and how many it takes. None when the bytes decode.
struct TUtf8Fault {
    std::size_t position;
    int continuations;
};

std::optional<TUtf8Fault> FirstUtf8Fault(std::string_view bytes);
