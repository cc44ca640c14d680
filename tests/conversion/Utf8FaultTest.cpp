// Where bytes stop being UTF-8, by the decoder's own rules: found exactly where the decoder
// would give up, and nowhere when it would not.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Utf8Fault.h"
#include "Utf8Reference.h"

namespace {

TEST(FirstUtf8Fault, IsTheLeadWhoseContinuationBytesAreMissing) {
    struct Case {
        std::string bytes;
        std::optional<std::size_t> position;
        int continuations;
    };
    const Case cases[] = {
        {"", std::nullopt, 0},
        {"plain ASCII, more than eight bytes of it", std::nullopt, 0},
        {"\xD0\xBF", std::nullopt, 0},
        {"\xC0\x80", std::nullopt, 0},           // overlong, but the decoder takes it
        {"\xE2\x82\xAC", std::nullopt, 0},
        {"\xD0", 0, 1},                          // a lead at the end
        {"abcdefghijklmnop\xD0", 16, 1},         // after a run of ASCII blocks
        {"\xD0\xBF\xD0" "a", 2, 1},              // U+0098 dropped from И's D0 98
        {"\xE2\x82" "x", 0, 2},
        {"\xE2\x82", 0, 2},
        {"\x80\x80", std::nullopt, 0},           // a stray continuation byte reads as a lead
        {"\x80", 0, 1},
        {"\xF0\x9F\x98\x80", 3, 1},              // four bytes: three, then a lead with nothing after
    };
    for (const auto& c : cases) {
        const auto fault = FirstUtf8Fault(c.bytes);
        ASSERT_EQ(fault.has_value(), c.position.has_value()) << testing::PrintToString(c.bytes);
        if (!fault) continue;
        EXPECT_EQ(fault->position, *c.position) << testing::PrintToString(c.bytes);
        EXPECT_EQ(fault->continuations, c.continuations) << testing::PrintToString(c.bytes);
    }
}

// Random bytes, mostly well formed and now and then not: a fault exactly when the decoder gives
// up, and the bytes before it always decode.
TEST(FirstUtf8Fault, AgreesWithTheDecoderOnRandomBytes) {
    std::mt19937 random(1251);
    std::u16string decoded;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int length = std::uniform_int_distribution<int>(0, 40)(random);
        for (int i = 0; i < length; ++i) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind < 5) bytes += static_cast<char>(std::uniform_int_distribution<int>(0x20, 0x7E)(random));
            else if (kind < 8) bytes += reference::EncodeUnit(static_cast<char16_t>(std::uniform_int_distribution<int>(0x80, 0xFFFF)(random)));
            else bytes += static_cast<char>(std::uniform_int_distribution<int>(0x80, 0xFF)(random));
        }
        const auto fault = FirstUtf8Fault(bytes);
        ASSERT_EQ(fault.has_value(), !reference::Decode(bytes, decoded)) << testing::PrintToString(bytes);
        if (fault) {
            ASSERT_TRUE(reference::Decode(bytes.substr(0, fault->position), decoded)) << testing::PrintToString(bytes);
        }
    }
}

}  // namespace
