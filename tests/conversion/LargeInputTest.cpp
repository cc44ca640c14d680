// Texts whose sizes pass the 32-bit counts of the buffer routines and the int counts of the
// system conversions. They must convert whole, never silently cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "TextConversion.h"
#include "AnsiCodePage.h"
#include "WideCharConversion.h"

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

TEST(LargeInput, SystemConversionsTakeCountsUpToIntMax) {
    // The block loops must not step their int index past INT_MAX on the last block. One buffer
    // each way, reused, keeps this at 6 GB.
    const int count = INT_MAX;
    const auto size = static_cast<std::size_t>(count);
    std::string bytes(size + 1, 'a');
    // Non-ASCII bytes in the last whole block of eight and in the rest after it.
    const std::size_t marks[] = {size - 9, size - 8, size - 2, size - 1};
    for (std::size_t at : marks) bytes[at] = '\xEF';

    std::u16string units(size + 1, u'#');
    ASSERT_EQ(MultiByteToWideChar(1251, 0, bytes.data(), count, units.data(), count), count);
    EXPECT_EQ(units[size], u'#') << "wrote past the count";
    for (std::size_t at : marks) EXPECT_EQ(units[at], u'\u043F') << at;
    EXPECT_EQ(units[size - 3], u'a');
    EXPECT_EQ(units.find_first_not_of(u'a'), size - 9);

    std::fill(bytes.begin(), bytes.end(), '#');
    ASSERT_EQ(WideCharToMultiByte(1251, 0, units.data(), count, bytes.data(), count, nullptr, nullptr), count);
    units = {};
    EXPECT_EQ(bytes[size], '#') << "wrote past the count";
    for (std::size_t at : marks) EXPECT_EQ(bytes[at], '\xEF') << at;
    EXPECT_EQ(bytes[size - 3], 'a');
    EXPECT_EQ(bytes.find_first_not_of('a'), size - 9);
}

}  // namespace
