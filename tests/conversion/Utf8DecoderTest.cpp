/*
 * Checks the UTF-8 decoder in its two shapes: the buffer routine, which returns the number of
 * units stored with the terminator or -1 for malformed input, and the string routine, which
 * returns an empty string instead. A small table pins the loose rules by hand; the other tests
 * compare with the plain decoder in `reference`, over all short inputs, random long ones at every
 * capacity, and endings placed in exactly sized heap blocks. The reference relies on the
 * terminator behind a `std::string`, which those blocks do not have.
 */
#include "Utf8Decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "Utf8Encoder.h"
#include "TestText.h"
#include "conversion/Utf8Reference.h"

using test_text::Bytes;
using test_text::Hex;

namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    // An empty input gives the same empty result, so this table cannot tell the two apart; the
    // buffer routine's -1 can.
    std::u16string units;  // empty for malformed input
};

// The lead byte is judged by two bits only. 0x80 has bit 0x20 clear, so it leads a two-byte form,
// and 80 80 gives unit 0. 0xF0 has that bit set and leads a three-byte form: F0 9F 98 gives (0 <<
// 12) | (0x1F << 6) | 0x18 = 0x07D8. The 80 left over is then a lead without its continuation,
// which empties the result, unless one more 80 follows and completes a zero unit.
TEST(DecodeUtf8, FollowsTheLooseRules) {
    const DecodeCase cases[] = {
        {"empty", "", u""},
        {"ascii", "abc", u"abc"},
        {"cyrillic pe", Bytes({0xD0, 0xBF}), u"\u043F"},
        {"euro sign", Bytes({0xE2, 0x82, 0xAC}), u"\u20AC"},
        {"lone lead at the end", Bytes({0xD0}), u""},
        {"three-byte form cut short", Bytes({0xE2, 0x82}), u""},
        {"bad byte in the middle empties all", Bytes({0x41, 0xD0, 0x41}), u""},
        {"bad second continuation", Bytes({0xE2, 0x82, 0x41}), u""},
        {"ascii run before a cut lead", "abcdefghijkl" + Bytes({0xE2}), u""},
        {"overlong zero", Bytes({0xC0, 0x80}), std::u16string(1, u'\0')},
        {"encoded surrogate", Bytes({0xED, 0xA0, 0x80}), u"\xD800"},
        {"stray continuation as a lead", Bytes({0x80, 0x80}), std::u16string(1, u'\0')},
        {"continuation lead of the three-byte kind", Bytes({0xA5, 0x80, 0x80}), u"\u5000"},
        {"four-byte form", Bytes({0xF0, 0x9F, 0x98, 0x80}), u""},
        {"four-byte form and one more continuation", Bytes({0xF0, 0x9F, 0x98, 0x80, 0x80}),
         std::u16string(u"\u07D8") + u'\0'},
        {"zero byte inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"mixed run across the fast path", "abcdefgh" + Bytes({0xD0, 0xBF}) + "ijklmnopqrstuvwx",
         u"abcdefgh\u043Fijklmnopqrstuvwx"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(DecodeUtf8(c.bytes)), Hex(c.units)) << c.name;
}

// Every input of one, two and three bytes, against the plain rules and through the buffer
// routine, with its terminator, and the string routine.
TEST(Utf8ToUtf16Units, EveryShortInputAgreesWithThePlainRules) {
    std::string bytes;
    std::u16string expected;
    // Three bytes give at most three units, and the fourth place is for the terminator.
    char16_t dest[4];
    // Reads `bytes` and overwrites `expected` and `dest`, which are shared by all the calls to
    // save allocations over some 16.8 million inputs.
    auto check = [&] {
        const bool wellFormed = reference::Decode(bytes, expected);
        const std::int32_t stored = Utf8ToUtf16Units(dest, 4, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        if (!wellFormed) return stored == -1;
        // The stored count includes the terminator, so "abc" must give 4.
        return stored == static_cast<std::int32_t>(expected.size() + 1) &&
               std::u16string(dest, expected.size()) == expected && dest[expected.size()] == 0;
    };
    for (int a = 0; a < 256; ++a) {
        bytes.assign(1, static_cast<char>(a));
        ASSERT_TRUE(check()) << Hex(bytes);
        for (int b = 0; b < 256; ++b) {
            bytes.assign({static_cast<char>(a), static_cast<char>(b)});
            ASSERT_TRUE(check()) << Hex(bytes);
            for (int c = 0; c < 256; ++c) {
                bytes.assign({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                ASSERT_TRUE(check()) << Hex(bytes);
            }
        }
    }
}

// Long inputs made of ASCII runs and sequences of every kind, valid or not, so the eight-byte
// fast path starts and stops at every alignment.
std::string RandomBytes(std::mt19937& random, std::size_t pieces) {
    // The order matters: the pieces from index 8 on are the ones drawn rarely below, so a new
    // piece must go on the right side of that border.
    static const std::string kPieces[] = {
        "a", "b", "ABCDEFGH", std::string(1, '\0'), Bytes({0xD0, 0xBF}), Bytes({0xE2, 0x82, 0xAC}),
        Bytes({0xC0, 0x80}), Bytes({0x80, 0x80}), Bytes({0xF0, 0x9F, 0x98, 0x80}), Bytes({0xD0}),
        Bytes({0x80}), Bytes({0xEF, 0xBF, 0xBF}),
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    // One draw in 31 is 0 and lets a rare piece through; otherwise "a" takes its place.
    std::uniform_int_distribution<int> rare(0, 30);
    std::string out;
    for (std::size_t i = 0; i < pieces; ++i) {
        std::size_t k = pick(random);
        // Keep malformed pieces rare, so most inputs get far.
        if (k >= 8 && rare(random) != 0) k = 0;
        out += kPieces[k];
    }
    return out;
}

TEST(Utf8ToUtf16Units, AgreesWithThePlainRulesAtEveryCapacity) {
    // The fixed seed repeats the same inputs on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    // Large enough for the longest input: 29 pieces of at most 8 bytes are 232 bytes, and the
    // capacity goes up to 234.
    char16_t dest[300];
    std::u16string expected;
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomBytes(random, static_cast<std::size_t>(round % 30));
        const auto size = static_cast<std::uint32_t>(bytes.size());
        for (std::uint32_t capacity = 1; capacity <= size + 2; ++capacity) {
            // The plain loop decodes up to `capacity` units, then the terminator takes the last.
            const bool wellFormed = reference::Decode(bytes, expected, capacity);
            // For "abc" at capacity 2 the reference gives "ab", and the terminator replaces the
            // 'b', so 2 units are stored: 'a' and the zero. Malformed bytes behind the last
            // decoded unit are not reached and must not turn the result into -1.
            if (wellFormed && expected.size() == capacity) expected.pop_back();
            const std::int32_t stored = Utf8ToUtf16Units(dest, capacity, bytes.data(), size);
            if (!wellFormed) {
                ASSERT_EQ(stored, -1) << Hex(bytes) << " capacity " << capacity;
                continue;
            }
            ASSERT_EQ(stored, static_cast<std::int32_t>(expected.size() + 1)) << Hex(bytes) << " capacity " << capacity;
            ASSERT_EQ(Hex(std::u16string(dest, expected.size())), Hex(expected)) << Hex(bytes);
            ASSERT_EQ(dest[expected.size()], 0);
        }
        const bool wellFormed = reference::Decode(bytes, expected);
        // The string routine has no capacity, so it is held against a decode without a limit,
        // where a malformed byte anywhere counts.
        ASSERT_EQ(Hex(DecodeUtf8(bytes)), Hex(wellFormed ? expected : u"")) << Hex(bytes);
    }
}

TEST(Utf8ToUtf16Units, BufferEdges) {
    const std::string bytes = "a" + Bytes({0xD0, 0xBF}) + "b";  // three units
    const auto size = static_cast<std::uint32_t>(bytes.size());
    struct Case {
        std::uint32_t capacity;
        std::int32_t stored;
        std::u16string units;
    };
    const Case cases[] = {
        {1, 1, u""},
        {2, 2, u"a"},
        {3, 3, u"a\u043F"},  // one short: the terminator takes the last unit
        {4, 4, u"a\u043Fb"},  // exactly enough
        {0xFFFFFFFFu, 4, u"a\u043Fb"},  // a capacity past the signed range still counts right
    };
    for (const auto& c : cases) {
        // The filler shows any write behind the terminator. `dest` has 6 units and at most 4 are
        // stored, so even the case with the huge capacity stays inside it.
        char16_t dest[6] = {u'#', u'#', u'#', u'#', u'#', u'#'};
        EXPECT_EQ(Utf8ToUtf16Units(dest, c.capacity, bytes.data(), size), c.stored) << c.capacity;
        EXPECT_EQ(std::u16string(dest, static_cast<std::size_t>(c.stored)), c.units + u'\0') << c.capacity;
        EXPECT_EQ(dest[c.stored], u'#') << "wrote past the terminator";
    }

    // With no room or no source the routine returns 0 and writes nothing. The zero capacity is
    // decided before the bytes are judged: a lone 0xD0 gives 0 here, not -1. An empty but non-null
    // source is a success and stores just the terminator.
    char16_t untouched[2] = {u'#', u'#'};
    EXPECT_EQ(Utf8ToUtf16Units(untouched, 0, bytes.data(), size), 0);
    EXPECT_EQ(Utf8ToUtf16Units(untouched, 0, "\xD0", 1), 0);
    EXPECT_EQ(Utf8ToUtf16Units(untouched, 2, nullptr, 4), 0);
    EXPECT_EQ(untouched[0], u'#');
    EXPECT_EQ(Utf8ToUtf16Units(untouched, 2, "", 0), 1);
    EXPECT_EQ(untouched[0], 0);
}

TEST(Utf8ToUtf16Units, NeverReadsPastTheSource) {
    // Exactly sized heap blocks with no terminator: a read past the end trips the sanitizer
    // build, and a cut sequence must fail as it would with a terminator behind it.
    const std::string inputs[] = {Bytes({0xD0}), Bytes({0xE2}), Bytes({0xE2, 0x82}), "abcdefg" + Bytes({0xF0}),
                                  "abcdefgh", Bytes({0xD0, 0xBF})};
    for (const auto& input : inputs) {
        // Holds the bytes alone, while the reference reads `input` itself, whose terminator makes
        // a cut sequence fail.
        auto block = std::make_unique<char[]>(input.size());
        std::copy(input.begin(), input.end(), block.get());
        char16_t dest[16];
        std::u16string expected;
        const bool wellFormed = reference::Decode(input, expected);
        const std::int32_t stored = Utf8ToUtf16Units(dest, 16, block.get(), static_cast<std::uint32_t>(input.size()));
        EXPECT_EQ(stored, wellFormed ? static_cast<std::int32_t>(expected.size() + 1) : -1) << Hex(input);
    }
}

TEST(Utf8ToUtf16Units, EveryEndingAgreesFromAnExactBlock) {
    // Every last one or two bytes, reached through the eight-byte fast paths, the plain loop or
    // nothing, from exactly sized heap blocks: a read past the end trips the sanitizer build.
    const std::string prefixes[] = {"", "a", "abcdefgh", "abcdefghi", Bytes({0xD0, 0xBF, 0xD0, 0xBF, 0xD0, 0xBF, 0xD0, 0xBF}),
                                    "ab" + Bytes({0xE2, 0x82, 0xAC})};
    std::u16string expected;
    std::u16string dest;
    for (const std::string& prefix : prefixes) {
        // Values below 256 are a single last byte; the rest, less 256, are two bytes with the high
        // one first. For D0 BF the value is 0xD0BF + 0x100 = 0xD1BF. The low byte needs no
        // subtraction, as 256 does not change it.
        for (int ending = 0; ending < 256 + 65536; ++ending) {
            std::string input = prefix;
            if (ending >= 256) input += static_cast<char>((ending - 256) >> 8);
            input += static_cast<char>(ending & 0xFF);
            auto block = std::make_unique<char[]>(input.size());
            std::copy(input.begin(), input.end(), block.get());
            const auto size = static_cast<std::uint32_t>(input.size());
            // A unit takes at least one byte, so as many units as bytes, and one for the
            // terminator, is always enough.
            dest.assign(input.size() + 1, u'#');
            const bool wellFormed = reference::Decode(input, expected);
            const std::int32_t stored = Utf8ToUtf16Units(dest.data(), size + 1, block.get(), size);
            ASSERT_EQ(stored, wellFormed ? static_cast<std::int32_t>(expected.size() + 1) : -1) << Hex(input);
            if (wellFormed) {
                ASSERT_EQ(Hex(dest.substr(0, expected.size())), Hex(expected)) << Hex(input);
            }
        }
    }
}

}  // namespace
