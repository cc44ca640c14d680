#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "../../TestText.h"
#include "../Utf8Reference.h"
#include "KernelVariants.h"

using test_text::Hex;

namespace {

class EncodeKernel : public kernel_variants::Variant {
protected:
    // From an exactly sized copy into exactly `room` bytes: the sanitizer build reports a read
    // or a store past either.
    std::string Encode(const std::u16string& text, std::size_t room) const {
        auto source = std::make_unique<char16_t[]>(text.size());
        std::copy(text.begin(), text.end(), source.get());
        auto dest = std::make_unique<unsigned char[]>(room);
        const std::size_t written = kernels_->encode(dest.get(), room, source.get(), text.size());
        EXPECT_LE(written, room);
        return std::string(reinterpret_cast<const char*>(dest.get()), std::min(written, room));
    }
    std::string Encode(const std::u16string& text) const { return Encode(text, 3 * text.size()); }

    void ExpectPlain(const std::u16string& text) const {
        ASSERT_EQ(Hex(Encode(text)), Hex(reference::Encode(text))) << Hex(text);
    }
};

// Units at each edge of the three forms, and the surrogates.
const char16_t kEdgeUnits[] = {0x00, 0x41, 0x7F, 0x80, 0xFF, 0x100, 0x43F, 0x7FF, 0x800, 0xFFF, 0x1000,
                               0x20AC, 0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFE, 0xFFFF};

TEST_P(EncodeKernel, EveryUnitInLongRunsOfItsNeighbours) {
    // All units in order, then each one alone at every offset of a 64-unit block in ASCII.
    std::u16string all;
    for (unsigned u = 0; u <= 0xFFFF; ++u) all += static_cast<char16_t>(u);
    ExpectPlain(all);
    for (unsigned u = 0; u <= 0xFFFF; u += 0x3F) {
        std::u16string text(100, u'x');
        text[u % 70] = static_cast<char16_t>(u);
        ExpectPlain(text);
    }
}

TEST_P(EncodeKernel, FormsAcrossEachBlockBoundary) {
    // A wider form that begins just before, at or just after 16, 32 or 64 units, behind ASCII,
    // behind two-byte forms and behind three-byte forms, with each kind of text after it.
    const char16_t fillers[] = {u'a', 0x43F, 0x20AC};
    for (char16_t before : fillers) {
        for (char16_t after : fillers) {
            for (std::size_t boundary : {16, 32, 64}) {
                for (std::size_t at = boundary - 3; at <= boundary + 2; ++at) {
                    for (char16_t unit : kEdgeUnits) {
                        std::u16string text(at, before);
                        text += unit;
                        text.append(150 - at, after);
                        ExpectPlain(text);
                    }
                }
            }
        }
    }
}

// Runs of ASCII, two-byte and three-byte units of random lengths, so every kind of block meets
// every other at every alignment.
std::u16string RandomText(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> kind(0, 3), run(1, 40), any(0, 0xFFFF);
    std::u16string text;
    while (text.size() < length) {
        const int k = kind(random);
        for (int n = run(random); n > 0; --n) {
            const auto u = static_cast<unsigned>(any(random));
            text += static_cast<char16_t>(k == 0 ? u % 0x80 : k == 1 ? 0x80 + u % 0x780 : k == 2 ? u : 0x800 + u % 0xF800);
        }
    }
    text.resize(length);
    return text;
}

TEST_P(EncodeKernel, LongRandomTexts) {
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) ExpectPlain(RandomText(random, 5000 + static_cast<std::size_t>(round)));
}

TEST_P(EncodeKernel, EveryLengthUpToFourBlocksOfSixtyFour) {
    // The text ends at every offset of a block of 16, 32 and 64 units with room to spare, so a
    // block read past the end of an exactly sized source shows in the sanitizer build.
    std::mt19937 random(7);
    const std::u16string texts[] = {std::u16string(260, u'a'), std::u16string(260, 0x43F),
                                    std::u16string(260, 0x20AC), RandomText(random, 260)};
    for (const std::u16string& text : texts) {
        for (std::size_t length = 0; length <= text.size(); ++length) ExpectPlain(text.substr(0, length));
    }
}

TEST_P(EncodeKernel, EveryMixOfLengthsInFourUnitsAtEachOffset) {
    // Every sequence of four form lengths, from the units at each end of each length, begins at
    // each offset of 32 units behind mixed text: each group of four in a block of sixteen, and
    // each group straddled, is squeezed with each choice of bytes.
    const char16_t byLength[3][2] = {{0x00, 0x7F}, {0x80, 0x7FF}, {0x800, 0xFFFF}};
    const std::u16string filler = u"a\u043F\u20ACb\u00AB\u2014";
    for (unsigned mix = 0; mix < 81; ++mix) {
        std::u16string four;
        for (unsigned k = 0, rest = mix; k < 4; ++k, rest /= 3) four += byLength[rest % 3][(mix + k) & 1];
        for (std::size_t at = 0; at < 32; ++at) {
            std::u16string text;
            while (text.size() < at) text += filler[text.size() % filler.size()];
            text += four;
            while (text.size() < 70) text += filler[text.size() % filler.size()];
            ExpectPlain(text);
        }
    }
}

TEST_P(EncodeKernel, EveryMixOfOneAndTwoByteFormsInEightUnitsAtEachOffset) {
    // Text of one- and two-byte forms only, as Cyrillic is: every choice of eight lengths, from
    // the units at each end of each length, begins at each offset of 32 units, so each group of
    // eight in a block of 32 and each group straddled is squeezed with each mask.
    const char16_t byLength[2][2] = {{0x00, 0x7F}, {0x80, 0x7FF}};
    const std::u16string filler = u"\u043F\u0440 \u0438,\u0451";
    for (unsigned mix = 0; mix < 256; ++mix) {
        std::u16string eight;
        for (unsigned k = 0; k < 8; ++k) eight += byLength[mix >> k & 1][(mix + k) & 1];
        for (std::size_t at = 0; at < 32; ++at) {
            std::u16string text;
            while (text.size() < at) text += filler[text.size() % filler.size()];
            text += eight;
            while (text.size() < 80) text += filler[text.size() % filler.size()];
            ExpectPlain(text);
        }
    }
}

TEST_P(EncodeKernel, StopsAtTheLastWholeFormThatFitsAtEveryRoom) {
    std::mt19937 random(5);
    for (int round = 0; round < 30; ++round) {
        const std::u16string text = RandomText(random, 60 + static_cast<std::size_t>(round) * 5);
        const std::size_t whole = reference::Encode(text).size();
        for (std::size_t room = 0; room <= whole + 2; ++room) {
            ASSERT_EQ(Hex(Encode(text, room)), Hex(reference::Encode(text, room))) << Hex(text) << " room " << room;
        }
    }
}

TEST_P(EncodeKernel, StopsAtTheLastWholeFormThatFitsInTextOfOneScript) {
    // Each kind of block through to the end of the room, each length of form the last to fit.
    const std::u16string words[] = {u"\u0421\u044A\u0435\u0448\u044C \u0436\u0435, ", u"\u07FF\u0080",
                                    u"plain words, ", u"\u20AC\u2014 \u2116\u00AB\u0446\u0435\u043D\u0430\u00BB: "};
    for (const std::u16string& word : words) {
        std::u16string text;
        while (text.size() < 300) text += word;
        const std::size_t whole = reference::Encode(text).size();
        for (std::size_t room = whole > 400 ? whole - 400 : 0; room <= whole + 2; ++room) {
            ASSERT_EQ(Hex(Encode(text, room)), Hex(reference::Encode(text, room))) << Hex(word) << " room " << room;
        }
    }
}

TEST_P(EncodeKernel, EveryShortText) {
    // Every text of up to two edge units, and the empty one, at no room, tight room and plenty.
    ASSERT_EQ(Encode(u""), "");
    for (char16_t a : kEdgeUnits) {
        for (char16_t b : kEdgeUnits) {
            const std::u16string text{a, b};
            for (std::size_t room = 0; room <= 7; ++room) {
                ASSERT_EQ(Hex(Encode(text, room)), Hex(reference::Encode(text, room))) << Hex(text) << " room " << room;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, EncodeKernel, testing::ValuesIn(kernel_variants::kNames),
                         kernel_variants::NameOf);

}  // namespace
