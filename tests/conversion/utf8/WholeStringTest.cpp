#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../TestText.h"
#include "../Utf8Reference.h"
#include "Utf8Decoder.h"
#include "Utf8Encoder.h"

using test_text::Hex;

namespace {

// Whole texts of one-, two- and three-byte units, at lengths that end a kernel's blocks at each
// place, give the plain result straight in the string's own room.
const char16_t kUnits[] = {u'a', u'\u0436', u'\u20AC', u'\xD800'};

std::u16string Text(char16_t unit, std::size_t length) {
    std::u16string text(length, unit);
    text.front() = u'\u0436';
    text.back() = u'\u20AC';
    return text;
}

TEST(WholeString, EncodeAtLengthsEndingBlocksAnywhere) {
    for (char16_t unit : kUnits) {
        for (std::size_t length = 5458; length <= 5466; ++length) {
            const std::u16string text = Text(unit, length);
            EXPECT_EQ(Hex(EncodeUtf8(text)), Hex(reference::Encode(text))) << length;
        }
    }
}

TEST(WholeString, DecodeAtLengthsEndingBlocksAnywhere) {
    for (char16_t unit : kUnits) {
        for (std::size_t bytes = 8186; bytes <= 8198; ++bytes) {
            // Cut to `bytes`, which may leave a sequence short: then the result must be empty.
            const std::string utf8 = reference::Encode(Text(unit, bytes)).substr(0, bytes);
            std::u16string expected;
            if (!reference::Decode(utf8, expected)) expected.clear();
            EXPECT_EQ(Hex(DecodeUtf8(utf8)), Hex(expected)) << bytes;
        }
    }
}

// Stray continuation bytes, which the loose rule reads as leads, give more units than the bytes
// that continue no sequence, by which the decoder sizes the room of a long text: at its start,
// middle and end, and malformed after the point where that room would be full.
TEST(WholeString, DecodeTextsWithMoreUnitsThanStarts) {
    const std::string strays = "\x80\x80\xA0\x80\x80";
    const std::string longText(40000, 'a');
    const std::string pieces[] = {strays, strays + longText, longText + strays,
                                  longText + "\xD0\xBF" + strays + "\xE2\x82\xAC" + longText,
                                  longText + strays + std::string(40, '\x80'),
                                  longText + "\x80\x80\x80\x80\x80\x80" + std::string(100, 'q') + "\xC0"};
    for (const std::string& piece : pieces) {
        // A text that starts with ASCII is decoded into room for a unit a byte; one that starts
        // with a Cyrillic letter is measured first.
        for (const std::string& utf8 : {piece, "\xD0\xBF" + piece}) {
            std::u16string expected;
            if (!reference::Decode(utf8, expected)) expected.clear();
            EXPECT_EQ(DecodeUtf8(utf8), expected) << utf8.size();
        }
    }
}

// Long texts of one unit with a long run of another, at places that the samples a long result's
// room is guessed from cannot all see, wherever they are taken: where the run's forms are longer
// the guessed room overflows, and the text is measured whole and written again; where shorter, it
// leaves room to spare. Either way the result is the plain one.
struct LongRun {
    std::size_t from, to;  // sixteenths of the text
};
const LongRun kRuns[] = {{1, 4}, {5, 8}, {9, 12}, {13, 15}, {1, 15}, {0, 16}};

std::u16string WithRun(char16_t unit, char16_t other, LongRun run) {
    constexpr std::size_t kLength = 300000;
    std::u16string text(kLength, unit);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(kLength * run.from / 16),
              text.begin() + static_cast<std::ptrdiff_t>(kLength * run.to / 16), other);
    return text;
}

TEST(WholeString, EncodeTextsWhoseSamplesMissALongRun) {
    for (char16_t unit : kUnits)
        for (char16_t other : kUnits)
            for (const LongRun& run : kRuns) {
                const std::u16string text = WithRun(unit, other, run);
                ASSERT_EQ(EncodeUtf8(text), reference::Encode(text)) << Hex(std::u16string{unit, other}) << run.from;
            }
}

TEST(WholeString, DecodeTextsWhoseSamplesMissALongRun) {
    for (char16_t unit : kUnits)
        for (char16_t other : kUnits)
            for (const LongRun& run : kRuns) {
                const std::u16string text = WithRun(unit, other, run);
                ASSERT_EQ(DecodeUtf8(reference::Encode(text)), text) << Hex(std::u16string{unit, other}) << run.from;
            }
}

// The worst-case room is the converter's own: a short result keeps at most 64 KB of it, a long one
// is made in room guessed from samples of the text and keeps no more than a third more than its
// size, and an empty result nothing.
TEST(WholeString, ResultKeepsLittleSpareRoom) {
    for (std::size_t length : {100u, 5000u, 30000u, 1u << 20}) {
        const std::string ascii = EncodeUtf8(std::u16string(length, u'a'));
        const std::u16string decoded = DecodeUtf8(EncodeUtf8(std::u16string(length, u'\u20AC')));
        if (3 * length <= 65536) {
            EXPECT_LE(ascii.capacity(), 65536u) << length;
            EXPECT_LE(decoded.capacity() * sizeof(char16_t), 65536u) << length;
        } else {
            EXPECT_LE(ascii.capacity(), ascii.size() + ascii.size() / 3) << length;
            EXPECT_LE(decoded.capacity(), decoded.size() + decoded.size() / 3) << length;
        }
    }
    const std::u16string malformed = DecodeUtf8(std::string(30000, '\xC0'));
    EXPECT_TRUE(malformed.empty());
    EXPECT_LE(malformed.capacity(), 16u);
}

}  // namespace
