/*
 * Checks the table of each supported page as a one-to-one map: every byte gives one UTF-16 unit,
 * and that unit gives back the same byte.
 */
#include "CodePageTable.h"

#include <gtest/gtest.h>

#include <set>

TEST(CodePageTable, SupportsTheWindowsSingleBytePages) {
    const std::vector<unsigned> expected = {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};
    const auto numbers = CodePageTable::SupportedNumbers();
    EXPECT_EQ(std::vector<unsigned>(numbers.begin(), numbers.end()), expected);
    for (unsigned number : expected) EXPECT_NE(CodePageTable::Find(number), nullptr) << number;
    // 1249 and 1259 lie just outside the run from 1250 to 1258, where a range check off by one
    // would show.
    for (unsigned number : {0u, 437u, 1200u, 1249u, 1259u, 20127u, 65001u}) EXPECT_EQ(CodePageTable::Find(number), nullptr) << number;
}

TEST(CodePageTable, ReverseLookupIsTheExactInverse) {
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        const CodePageTable& table = *CodePageTable::Find(number);
        EXPECT_EQ(table.DefaultChar(), '?') << number;
        std::set<char16_t> mapped;
        for (int b = 0; b < 256; ++b) {
            unsigned char back = 0;
            const char16_t unit = table.ToUnicode(static_cast<unsigned char>(b));
            EXPECT_TRUE(table.FromUnicode(unit, back)) << number << " byte " << b;
            EXPECT_EQ(back, b) << number;
            mapped.insert(unit);
        }
        EXPECT_EQ(mapped.size(), 256u) << number;
        // The counter is wider than 16 bits, as a char16_t would wrap from 0xFFFF to 0 and never
        // end the loop.
        for (unsigned u = 0; u <= 0xFFFF; ++u) {
            unsigned char byte;
            const bool hasByte = table.FromUnicode(static_cast<char16_t>(u), byte);
            // An ASSERT, so a broken table reports one unit and not thousands.
            ASSERT_EQ(hasByte, mapped.count(static_cast<char16_t>(u)) == 1) << number << " unit " << u;
        }
        for (int b = 0; b < 0x80; ++b) EXPECT_EQ(table.ToUnicode(static_cast<unsigned char>(b)), b) << number;
    }
}
