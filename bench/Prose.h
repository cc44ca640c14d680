#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Text for the benchmarks that never repeats itself: sentences of words drawn at random from a
// list in each script, so that a branch predictor cannot learn the text as it learns one sentence
// said again and again. The same seed gives the same text on every machine.
namespace prose {

enum class Script {
    English,  // ASCII
    Russian,  // Cyrillic words, ASCII punctuation: two-byte forms and spaces
    Mixed,    // Cyrillic and Latin words, digits, « » — … € “ ” №: all three lengths of form
    Latin1,   // French, German and Spanish words, all in windows-1252's A0-FF
};

// At least `units` units of prose, whole sentences, every unit one the script's page maps.
std::u16string Write(Script script, std::size_t units, std::uint64_t seed);

// The same as the active page's bytes, exactly `bytes` of them.
std::string WriteInActivePage(Script script, std::size_t bytes, std::uint64_t seed);

}  // namespace prose
