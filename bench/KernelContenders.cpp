/*
 * Builds, for each conversion direction, a list of named closures that each call one kernel
 * directly. A closure shares ownership of an output buffer allocated with the list, so a run
 * allocates no output, and the view it returns is overwritten by that closure's next run. Inputs
 * are captured by reference and must outlive the closures unchanged.
 */
#include "KernelContenders.h"

#include <memory>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "ForwardKernels.h"
#include "Utf8Kernels.h"
#include "Utf8ToPageKernels.h"

namespace kernel_contenders {

namespace {

using Room = std::shared_ptr<std::vector<unsigned char>>;

std::string_view Written(const Room& room, std::size_t bytes) {
    return {reinterpret_cast<const char*>(room->data()), bytes};
}

// Precondition: the active page has a table, since Find's result is dereferenced directly.
const CodePageTable& ActivePage() { return *CodePageTable::Find(GetACP()); }

}  // namespace

std::vector<Run> Forward(const std::string& ansi) {
    // Looked up once here, so a later change of active page does not reach closures already built.
    const forward::Utf8Forms* forms = &forward::FormsFor(ActivePage());
    std::vector<Run> runs;
    for (const forward::NamedKernel& variant : forward::Kernels()) {
        if (!forward::Runs(variant.kernel)) continue;
        auto room = std::make_shared<std::vector<unsigned char>>(forward::Room(ansi.size()));
        runs.emplace_back(variant.name, [kernel = variant.kernel, forms, &ansi, room] {
            const auto* source = reinterpret_cast<const unsigned char*>(ansi.data());
            return Written(room, kernel(*forms, source, ansi.size(), room->data()));
        });
    }
    return runs;
}

std::vector<Run> Backward(const std::string& utf8) {
    const unsigned char* toPage = backward::ToPageTable(ActivePage());
    std::vector<Run> runs;
    for (const backward::KernelInfo& info : backward::Kernels()) {
        if (!info.runsHere()) continue;
        // A character of a single-byte page takes at least one UTF-8 byte, so the output never
        // outgrows the input; kSlack comes on top.
        auto room = std::make_shared<std::vector<unsigned char>>(utf8.size() + backward::kSlack);
        runs.emplace_back(info.name, [kernel = info.kernel, toPage, &utf8, room] {
            const auto* source = reinterpret_cast<const unsigned char*>(utf8.data());
            const std::ptrdiff_t written =
                kernel(source, utf8.size(), reinterpret_cast<char*>(room->data()), toPage);
            // A negative count becomes an empty view, which cannot match a non-empty expected
            // result.
            return Written(room, written < 0 ? 0 : static_cast<std::size_t>(written));
        });
    }
    return runs;
}

std::vector<Run> Encode(const std::u16string& text) {
    const utf8_kernels::KernelList list = utf8_kernels::RunnableKernels();
    std::vector<Run> runs;
    for (std::size_t k = 0; k < list.count; ++k) {
        // Three bytes a unit is UTF-8's worst case: a surrogate pair needs four for its two units.
        auto room = std::make_shared<std::vector<unsigned char>>(3 * text.size());
        runs.emplace_back(list.items[k].name, [encode = list.items[k].encode, &text, room] {
            return Written(room, encode(room->data(), room->size(), text.data(), text.size()));
        });
    }
    return runs;
}

std::vector<Run> Decode(const std::string& utf8) {
    const utf8_kernels::KernelList list = utf8_kernels::RunnableKernels();
    std::vector<Run> runs;
    for (std::size_t k = 0; k < list.count; ++k) {
        // At most one unit per input byte, two bytes each: 4096 bytes of input get 8192 here,
        // while decode's limit stays 4096 units.
        auto room = std::make_shared<std::vector<unsigned char>>(2 * utf8.size());
        runs.emplace_back(list.items[k].name, [decode = list.items[k].decode, &utf8, room] {
            auto* units = reinterpret_cast<char16_t*>(room->data());
            const auto* source = reinterpret_cast<const unsigned char*>(utf8.data());
            const std::ptrdiff_t written = decode(units, utf8.size(), source, utf8.size());
            return Written(room, written < 0 ? 0 : 2 * static_cast<std::size_t>(written));
        });
    }
    return runs;
}

}  // namespace kernel_contenders
