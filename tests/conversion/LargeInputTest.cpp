// Texts whose sizes pass the 32-bit counts of the buffer routines and the int counts of the
// system conversions. They must convert whole, never silently cut.
#include <gtest/gtest.h>

#include "TextConversion.h"
#include "AnsiCodePage.h"

namespace {

TEST(LargeInput, EncodesMoreUnitsThanThirtyTwoBitCapacitiesAllow) {
    // 3 * units + 1 no longer fits in 32 bits.
    const std::size_t units = (std::size_t{1} << 32) / 3 + 5;
    std::u16string text(units, u'a');
    text[units - 2] = u'\u043F';
    text[units - 1] = u'\u20AC';
    const std::string bytes = EncodeUtf8(text);
    text = {};
    ASSERT_EQ(bytes.size(), units - 2 + 2 + 3);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "a\xD0\xBF\xE2\x82\xAC");
    EXPECT_EQ(bytes.find_first_not_of('a'), units - 2);
}

TEST(LargeInput, CodePageBridgesConvertAcrossTheirPieces) {
    // The system calls take int counts, so the bridges go in pieces of 2^29; check each seam.
    SetAnsiCodePage(1251);
    const std::size_t piece = std::size_t{1} << 29;
    std::string bytes(2 * piece + 3, 'x');
    for (std::size_t at : {piece - 1, piece, piece + 1, 2 * piece, 2 * piece + 2}) bytes[at] = '\xEF';

    std::u16string text = CodePageToUtf16(bytes);
    ASSERT_EQ(text.size(), bytes.size());
    for (std::size_t at : {piece - 1, piece, piece + 1, 2 * piece, 2 * piece + 2}) EXPECT_EQ(text[at], u'\u043F') << at;
    EXPECT_EQ(text[piece - 2], u'x');
    EXPECT_EQ(text[piece + 2], u'x');

    const std::string back = Utf16ToCodePage(text);
    text = {};
    EXPECT_TRUE(back == bytes) << "the round trip changed the text";
}

}  // namespace
