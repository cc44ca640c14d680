#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "LargeRoom.h"

// A conversion's result, written straight into the string's own room: `write(chars, room)` fills
// up to `room` characters, which start uninitialised, and returns how many it wrote. Handing
// unused room back is a copy of the whole result, so a result keeps its room when the room is
// small or the result fills three quarters of it; any other is copied to its own size. A string
// never holds more than a third more than its text, or 64 KB.
//
// A short copy costs more than it seems: the exact block lands just past the room, and copies
// between blocks a few bytes apart modulo 4 KB ran at a thirtieth of their speed on one processor
// tried, longer than the conversion itself.
// Room up to this many bytes is kept whatever the result fills of it.
inline constexpr std::size_t kKeptRoom = 65536;

template <class String, class Write>
String WrittenString(std::size_t room, Write write) {
    using Char = typename String::value_type;
    String out;
#if defined(__cpp_lib_string_resize_and_overwrite)
    out.resize_and_overwrite(room, [&](Char* chars, std::size_t size) {
        AdviseLargeRoom(chars, size * sizeof(Char));
        return write(chars, size);
    });
    // Nothing written (malformed input): keep nothing.
    if (out.empty()) return String();
    if (out.capacity() * sizeof(Char) > kKeptRoom && out.size() < out.capacity() / 4 * 3) out.shrink_to_fit();
#else
    // Without resize_and_overwrite a string's room would be zero-filled first; a block of its
    // own is cheaper, at the cost of a copy.
    const std::unique_ptr<Char[]> chars(new Char[room]);
    AdviseLargeRoom(chars.get(), room * sizeof(Char));
    out.assign(chars.get(), write(chars.get(), room));
#endif
    return out;
}
