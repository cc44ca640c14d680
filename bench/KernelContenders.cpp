/*
 * Builds, for each conversion, a list of named closures, one for each dispatch target that runs on
 * this processor. A closure takes the index of a slice, runs its target's kernel on it and returns
 * a view of the bytes written. The output room is allocated once, when the list is built, and
 * shared by copies of the closure, so a view lasts only until the next call. The input vectors are
 * held by reference: they must outlive the runs, and their slices must not grow past the longest
 * one measured. Forward and Backward take their tables from the page active when they are called,
 * so set it first.
 */
#include "KernelContenders.h"

#include <algorithm>
#include <memory>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"

namespace kernel_contenders {

namespace {

using Room = std::shared_ptr<std::vector<unsigned char>>;

std::string_view Written(const Room& room, std::size_t bytes) {
    return {reinterpret_cast<const char*>(room->data()), bytes};
}

// The active page must be one that Find has a table for, as the result is dereferenced at once.
const CodePageTable& ActivePage() { return *CodePageTable::Find(GetACP()); }

// Room for the longest slice, at `perUnit` bytes a unit and `slack` more.
template <class Strings>
Room RoomFor(const Strings& slices, std::size_t perUnit, std::size_t slack) {
    std::size_t longest = 0;
    for (const auto& slice : slices) longest = std::max(longest, slice.size());
    return std::make_shared<std::vector<unsigned char>>(perUnit * longest + slack);
}

}  // namespace

std::vector<Run> Forward(const std::vector<std::string>& ansi) {
    const forward::Utf8Forms* forms = &forward::FormsFor(ActivePage());
    std::vector<Run> runs;
    for (const dispatch::Target& target : dispatch::Targets()) {
        if (!dispatch::RunsHere(target)) continue;
        // Three bytes a unit covers the widest case: € is one byte in windows-1251 and three in
        // UTF-8.
        const Room room = RoomFor(ansi, 3, 1);
        runs.emplace_back(target.name, [kernel = target.forward, forms, &ansi, room](std::size_t s) {
            const auto* source = reinterpret_cast<const unsigned char*>(ansi[s].data());
            return Written(room, kernel(*forms, source, ansi[s].size(), room->data()));
        });
    }
    return runs;
}

std::vector<Run> Backward(const std::vector<std::string>& utf8) {
    const unsigned char* toPage = backward::ToPageTable(ActivePage());
    std::vector<Run> runs;
    for (const dispatch::Target& target : dispatch::Targets()) {
        if (!dispatch::RunsHere(target)) continue;
        // A single-byte page never needs more bytes than the UTF-8 it came from, so one a unit is
        // enough before the slack.
        const Room room = RoomFor(utf8, 1, backward::kSlack);
        runs.emplace_back(target.name, [kernel = target.backward, toPage, &utf8, room](std::size_t s) {
            const auto* source = reinterpret_cast<const unsigned char*>(utf8[s].data());
            const std::ptrdiff_t written = kernel(source, utf8[s].size(), reinterpret_cast<char*>(room->data()), toPage);
            // A negative count becomes an empty view instead of wrapping to a huge length.
            return Written(room, written < 0 ? 0 : static_cast<std::size_t>(written));
        });
    }
    return runs;
}

std::vector<Run> Encode(const std::vector<std::u16string>& text) {
    std::vector<Run> runs;
    for (const dispatch::Target& target : dispatch::Targets()) {
        if (!dispatch::RunsHere(target)) continue;
        // A UTF-16 unit needs at most three UTF-8 bytes; a surrogate pair takes four, but over two
        // units.
        const Room room = RoomFor(text, 3, 0);
        runs.emplace_back(target.name, [encode = target.encode, &text, room](std::size_t s) {
            return Written(room, encode(room->data(), room->size(), text[s].data(), text[s].size()));
        });
    }
    return runs;
}

std::vector<Run> Decode(const std::vector<std::string>& utf8) {
    std::vector<Run> runs;
    for (const dispatch::Target& target : dispatch::Targets()) {
        if (!dispatch::RunsHere(target)) continue;
        const Room room = RoomFor(utf8, 2, 0);
        runs.emplace_back(target.name, [decode = target.decode, &utf8, room](std::size_t s) {
            auto* units = reinterpret_cast<char16_t*>(room->data());
            const auto* source = reinterpret_cast<const unsigned char*>(utf8[s].data());
            const std::ptrdiff_t written = decode(units, utf8[s].size(), source, utf8[s].size());
            // The kernel counts UTF-16 units and the view counts bytes: 5 units written give a
            // view of 10.
            return Written(room, written < 0 ? 0 : 2 * static_cast<std::size_t>(written));
        });
    }
    return runs;
}

}  // namespace kernel_contenders
