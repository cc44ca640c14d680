/*
 * Checks the UTF-8 encoder as a string routine and as a buffer routine that returns the bytes
 * stored with the terminator. Expected bytes come from a hand-written table or from the plain
 * encoder in `reference`, and each single unit is also decoded back. Unlike decoding, encoding has
 * no malformed input: every 16-bit unit has a form, surrogate halves included. The buffer tests
 * hold the routine to whole sequences only, a terminator whenever there is room for one, and no
 * access outside the given counts.
 */
#include "Utf8Encoder.h"

#include <gtest/gtest.h>

#include <random>

#include "Utf8Decoder.h"
#include "TestText.h"
#include "conversion/Utf8Reference.h"

using test_text::Bytes;
using test_text::Hex;

namespace {

struct EncodeCase {
    const char* name;
    std::u16string units;
    std::string bytes;
};

TEST(EncodeUtf8, GivesTheBytesOfEachUnit) {
    const EncodeCase cases[] = {
        {"empty", u"", ""},
        {"ascii", u"abc", "abc"},
        {"zero unit", std::u16string(1, u'\0'), std::string(1, '\0')},
        {"last one-byte", u"\u007F", Bytes({0x7F})},
        {"first two-byte", u"\u0080", Bytes({0xC2, 0x80})},
        {"cyrillic pe", u"\u043F", Bytes({0xD0, 0xBF})},
        {"last two-byte", u"\u07FF", Bytes({0xDF, 0xBF})},
        {"first three-byte", u"\u0800", Bytes({0xE0, 0xA0, 0x80})},
        {"euro sign", u"\u20AC", Bytes({0xE2, 0x82, 0xAC})},
        {"last unit", u"\uFFFF", Bytes({0xEF, 0xBF, 0xBF})},
        // Surrogates are never paired: each half is its own three-byte form.
        {"surrogate pair", u"\xD83D\xDE00", Bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80})},
        {"lone low surrogate", u"a\xDC00", Bytes({'a', 0xED, 0xB0, 0x80})},
        {"mixed run across the fast path", u"abcd\u043Fefgh\u20ACijklmnop",
         "abcd" + Bytes({0xD0, 0xBF}) + "efgh" + Bytes({0xE2, 0x82, 0xAC}) + "ijklmnop"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(EncodeUtf8(c.units)), Hex(c.bytes)) << c.name;
}

TEST(EncodeUtf8, EveryUnitEncodesAsTheRulesSayAndDecodesBack) {
    // The counter is wider than a unit on purpose: a `char16_t` would wrap from 0xFFFF to 0 and
    // the loop would never end.
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        const std::u16string unit(1, static_cast<char16_t>(u));
        const std::string bytes = EncodeUtf8(unit);
        ASSERT_EQ(Hex(bytes), Hex(reference::EncodeUnit(static_cast<char16_t>(u)))) << std::hex << u;
        ASSERT_EQ(bytes.size(), u < 0x80 ? 1u : u < 0x800 ? 2u : 3u) << std::hex << u;
        // This holds for surrogate halves too, because the decoder accepts their three-byte forms:
        // 0xD800 goes out as ED A0 80 and comes back.
        ASSERT_EQ(DecodeUtf8(bytes), unit) << std::hex << u;
    }
}

// Mixes ASCII runs of every length with wider units, so the four-unit fast path starts, stops
// and resumes at every alignment.
std::u16string RandomText(std::mt19937& random, std::size_t length) {
    static const char16_t kUnits[] = {u'a', u'Z', u'\0', 0x7F, 0x80, 0x43F, 0x7FF, 0x800, 0x20AC, 0xD83D, 0xFFFF};
    // Draws one of 34 values, of which 11 pick from the table and the other 23 become 'x', so
    // about two thirds of the text is plain ASCII and runs form.
    std::uniform_int_distribution<int> pick(0, 3 * static_cast<int>(std::size(kUnits)));
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i) {
        int k = pick(random);
        text += k < static_cast<int>(std::size(kUnits)) ? kUnits[k] : u'x';
    }
    return text;
}

TEST(Utf16UnitsToUtf8, AgreesWithThePlainRulesAtEveryCapacity) {
    std::mt19937 random(7);
    // At most 39 units of 3 bytes are 117, and the capacity goes up to 119.
    char dest[200];
    for (int round = 0; round < 3000; ++round) {
        const std::u16string text = RandomText(random, static_cast<std::size_t>(round % 40));
        const std::string whole = reference::Encode(text);
        for (std::uint32_t capacity = 1; capacity <= whole.size() + 2; ++capacity) {
            // One byte of the capacity belongs to the terminator. Encoding stops at the first
            // sequence that does not fit, even if a shorter one behind it would.
            const std::string expected = reference::Encode(text, capacity - 1);
            const std::uint32_t stored = Utf16UnitsToUtf8(dest, capacity, text.data(), static_cast<std::uint32_t>(text.size()));
            ASSERT_EQ(stored, expected.size() + 1) << Hex(text) << " capacity " << capacity;
            ASSERT_EQ(Hex(std::string(dest, stored - 1)), Hex(expected)) << Hex(text);
            ASSERT_EQ(dest[stored - 1], '\0');
        }
        ASSERT_EQ(Hex(EncodeUtf8(text)), Hex(whole));
    }
}

TEST(Utf16UnitsToUtf8, BufferEdges) {
    const std::u16string text = u"a\u043F\u20AC";  // 1 + 2 + 3 bytes
    const auto units = static_cast<std::uint32_t>(text.size());
    struct Case {
        std::uint32_t capacity;
        std::uint32_t stored;
        std::string bytes;
    };
    // At capacity 6 there are 5 bytes for text: 1 + 2 = 3 are used, the euro sign would make it 6,
    // so 3 bytes and the terminator give 4.
    const Case cases[] = {
        {1, 1, ""},
        {2, 2, "a"},
        {3, 2, "a"},  // the two-byte form does not fit in front of the terminator
        {4, 4, "a" + Bytes({0xD0, 0xBF})},
        {6, 4, "a" + Bytes({0xD0, 0xBF})},  // one short: never half a sequence
        {7, 7, "a" + Bytes({0xD0, 0xBF, 0xE2, 0x82, 0xAC})},  // exactly enough
        {100, 7, "a" + Bytes({0xD0, 0xBF, 0xE2, 0x82, 0xAC})},
    };
    for (const auto& c : cases) {
        // Eight bytes are enough even for the capacity of 100, since the whole text takes 7 with
        // its terminator.
        std::string dest(8, '#');
        EXPECT_EQ(Utf16UnitsToUtf8(dest.data(), c.capacity, text.data(), units), c.stored) << c.capacity;
        EXPECT_EQ(Hex(dest.substr(0, c.stored)), Hex(c.bytes + '\0')) << c.capacity;
        EXPECT_EQ(dest.substr(c.stored), std::string(8 - c.stored, '#')) << "wrote past the terminator";
    }

    // Zero capacity or a null source gives 0 and leaves the buffer as it was. A count of zero with
    // a real source is an empty text, which still gets its terminator and returns 1.
    char untouched[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(Utf16UnitsToUtf8(untouched, 0, text.data(), units), 0u);
    EXPECT_EQ(Utf16UnitsToUtf8(untouched, 4, nullptr, 3), 0u);
    EXPECT_EQ(std::string(untouched, 4), "####");
    EXPECT_EQ(Utf16UnitsToUtf8(untouched, 4, text.data(), 0), 1u);
    EXPECT_EQ(untouched[0], '\0');
}

TEST(Utf16UnitsToUtf8, ReadsNoUnitBeyondTheCount) {
    // An exactly sized heap block, so the sanitizer build catches any read past it.
    for (std::size_t length = 1; length <= 9; ++length) {
        // Lengths 1 to 9 cover zero, one and two rounds of the four-unit fast path with each
        // possible remainder. ASCII units keep that path in use and take one byte each, hence
        // `length + 1` with the terminator.
        auto units = std::make_unique<char16_t[]>(length);
        for (std::size_t i = 0; i < length; ++i) units[i] = u'a';
        char dest[40];
        EXPECT_EQ(Utf16UnitsToUtf8(dest, sizeof dest, units.get(), static_cast<std::uint32_t>(length)), length + 1);
    }
}

}  // namespace
