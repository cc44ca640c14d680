#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Each kernel variant this processor runs, alone, writing into room made ready once: what each
// instruction set gives, whichever the dispatcher picks, without the whole-string work around it.
// Each run converts one slice of a text's and returns what it wrote, as bytes.
namespace kernel_contenders {

using Run = std::pair<std::string, std::function<std::string_view(std::size_t slice)>>;  // "plain", "sse2", ...

// Page text to UTF-8 and back, under the active page.
std::vector<Run> Forward(const std::vector<std::string>& ansi);
std::vector<Run> Backward(const std::vector<std::string>& utf8);
std::vector<Run> Encode(const std::vector<std::u16string>& text);
std::vector<Run> Decode(const std::vector<std::string>& utf8);

}  // namespace kernel_contenders
