#pragma once

#include <cstddef>

// A long text's result size, guessed from four windows spread over it and allowed an eighth more,
// so that the result is made at about its size in one pass instead of measured whole first; a
// text whose windows are unlike the rest of it overflows the guess, and only then is it measured
// whole and written again. `measure(at, count)` gives the result size of `count` units from `at`.
template <class Measure>
std::size_t GuessedSize(std::size_t length, Measure measure) {
    constexpr std::size_t kWindow = 1024;
    constexpr std::size_t kWindows = 4;
    std::size_t sample = 0;
    if (length <= kWindows * kWindow) {
        sample = measure(std::size_t{0}, length);
    } else {
        for (std::size_t k = 0; k < kWindows; ++k) sample += measure(k * ((length - kWindow) / (kWindows - 1)), kWindow);
        // length / sampled * sample, without overflow for any length that fits in memory.
        constexpr std::size_t sampled = kWindows * kWindow;
        sample = length / sampled * sample + length % sampled * sample / sampled;
    }
    return sample + sample / 8 + 64;
}
