/*
 * Checks HexDigits on whole strings against ReferenceDigits, from empty input to five megabytes,
 * along with the room the returned string keeps.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "HexDigits.h"
#include "HexReference.h"
#include "WrittenString.h"

namespace {

std::string RandomText(std::size_t count) {
    // Seeding with the size makes each text the same on every run.
    std::mt19937 random(static_cast<unsigned>(count));
    std::string text(count, '\0');
    for (char& c : text) c = static_cast<char>(random());
    return text;
}

TEST(HexDigits, EmptyGivesNothing) { EXPECT_EQ(HexDigits(""), ""); }

TEST(HexDigits, AroundTheRoomAStringKeepsAndPastIt) {
    // Digits that fill the room exactly are never trimmed, whatever their size.
    for (const std::size_t count : {std::size_t{1}, kKeptRoom / 2 - 1, kKeptRoom / 2, kKeptRoom / 2 + 1,
                                    std::size_t{5} << 20}) {
        const std::string text = RandomText(count);
        const std::string digits = HexDigits(text);
        ASSERT_EQ(digits.size(), 2 * count);
        EXPECT_TRUE(digits == ReferenceDigits(text)) << count << " bytes";
        // Short results may keep up to kKeptRoom; longer ones must fill about three quarters of
        // their room, so 10485760 digits allow a capacity of 13981012.
        EXPECT_LE(digits.capacity(), std::max(kKeptRoom, digits.size() / 3 * 4)) << count << " bytes";
    }
}

TEST(HexDigits, ZeroBytesAreDigitsLikeAnyOther) {
    // The explicit length keeps both zero bytes; without it the string would end at the first and
    // be empty.
    EXPECT_EQ(HexDigits(std::string("\0a\0", 3)), "006100");
}

}  // namespace
