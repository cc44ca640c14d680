#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "../../TestText.h"
#include "../Utf8Reference.h"
#include "KernelVariants.h"

using test_text::Bytes;
using test_text::Hex;

namespace {

class DecodeKernel : public kernel_variants::Variant {
protected:
    // From an exactly sized copy into exactly `limit` units: the sanitizer build reports a read
    // or a store past either. Empty with `malformed` set for malformed input.
    std::u16string Decode(const std::string& bytes, std::size_t limit, bool& malformed) const {
        auto source = std::make_unique<unsigned char[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), source.get());
        auto dest = std::make_unique<char16_t[]>(limit);
        const std::ptrdiff_t written = kernels_->decode(dest.get(), limit, source.get(), bytes.size());
        malformed = written == utf8_kernels::kMalformed;
        if (malformed) return {};
        EXPECT_LE(static_cast<std::size_t>(written), limit);
        return std::u16string(dest.get(), std::min(static_cast<std::size_t>(written), limit));
    }

    void ExpectPlain(const std::string& bytes, std::size_t limit = SIZE_MAX) const {
        std::u16string expected;
        const bool wellFormed = reference::Decode(bytes, expected, limit);
        bool malformed = false;
        const std::u16string units = Decode(bytes, std::min(limit, bytes.size()), malformed);
        ASSERT_EQ(malformed, !wellFormed) << Hex(bytes) << " limit " << limit;
        if (wellFormed) {
            ASSERT_EQ(Hex(units), Hex(expected)) << Hex(bytes) << " limit " << limit;
        }
    }
};

// One byte of each kind, at the edges of its kind: ASCII, continuation bytes of the two-byte and
// three-byte lead kinds, two-byte leads, three-byte leads, and the bytes of four-byte leads.
const unsigned char kKinds[] = {0x00, 0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF,
                                0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xFF};

std::string Text(std::size_t size, const std::string& piece) {
    std::string out;
    while (out.size() < size) out += piece;
    return out;
}

TEST_P(DecodeKernel, EveryFourBytesOfEachKindAtEveryOffsetOfABlock) {
    // Inside ASCII, two-byte and three-byte text, so the blocks around them take every path;
    // each string's offset moves with it, so all offsets of a 64-byte block are met.
    const std::string fills[] = {"x", Bytes({0xD0, 0xBF}), Bytes({0xE2, 0x82, 0xAC})};
    std::size_t n = 0;
    for (unsigned a : kKinds)
        for (unsigned b : kKinds)
            for (unsigned c : kKinds)
                for (unsigned d : kKinds) {
                    const std::string& fill = fills[n % 3];
                    const std::size_t offset = (n++ / 3) % 67;
                    std::string bytes = Text(offset, fill).substr(0, offset - offset % fill.size());
                    bytes += Bytes({static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d)});
                    bytes += Text(100, fill);
                    ExpectPlain(bytes);
                }
}

TEST_P(DecodeKernel, EveryLastByteAndPairAtTheEnd) {
    // Every last byte, and every byte before one of each kind, behind nothing, a window, a window
    // and a bit: each cut sequence must fail as it would before a terminator.
    for (std::size_t prefix : {0, 31, 32, 33, 63, 64, 65}) {
        for (int a = 0; a < 256; ++a) {
            const std::string head = std::string(prefix, 'a') + static_cast<char>(a);
            ExpectPlain(head);
            for (unsigned b : kKinds) ExpectPlain(head + static_cast<char>(b));
        }
    }
}

TEST_P(DecodeKernel, FormsAcrossEachBlockBoundary) {
    const std::string fills[] = {"a", Bytes({0xD0, 0xBF}), Bytes({0xE2, 0x82, 0xAC})};
    const std::string forms[] = {Bytes({0xC2, 0x80}), Bytes({0xDF, 0xBF}), Bytes({0xE0, 0xA0, 0x80}),
                                 Bytes({0xEF, 0xBF, 0xBF}), Bytes({0xC0, 0x80}), Bytes({0x80, 0x80}),
                                 Bytes({0xA5, 0x80, 0x80}), Bytes({0xF0, 0x9F, 0x98, 0x80, 0x80})};
    for (const std::string& before : fills) {
        for (const std::string& after : fills) {
            for (std::size_t boundary : {16, 32, 64}) {
                for (std::size_t at = boundary - 4; at <= boundary + 2; ++at) {
                    for (const std::string& form : forms) {
                        std::string bytes = Text(at, "a").substr(0, at % before.size()) + Text(at - at % before.size(), before);
                        bytes = bytes.substr(0, at);
                        bytes += form;
                        bytes += Text(120, after);
                        ExpectPlain(bytes);
                    }
                }
            }
        }
    }
}

TEST_P(DecodeKernel, FormFromAWholeBlockIntoTheBytesAfterIt) {
    // A block decodes a form whose continuation bytes lie beyond it, at the start of a rest
    // shorter or longer than another block, where they are whole, wrong or cut off.
    const std::string forms[] = {Bytes({0xD0, 0xBF}), Bytes({0xE2, 0x82, 0xAC})};
    for (std::size_t blockEnd : {32, 64, 96, 128}) {
        for (std::size_t at : {blockEnd - 2, blockEnd - 1}) {
            for (const std::string& form : forms) {
                for (std::size_t rest : {0, 1, 2, 5, 31, 33, 63, 64, 65, 128}) {
                    const std::string head = Text(at % 2, "a") + Text(at - at % 2, Bytes({0xD0, 0x96}));
                    std::string wrongLast = form;
                    wrongLast.back() = 'A';
                    const std::string wrongFirst = form.substr(0, 1) + "A" + form.substr(2);
                    for (const std::string& tail : {form, wrongFirst, wrongLast, form.substr(0, 1)}) {
                        ExpectPlain(head + tail + std::string(rest, 'a'));
                    }
                    // A lead left waiting across a run of ASCII for a continuation byte after it.
                    ExpectPlain(head + form.substr(0, 1) + std::string(rest, 'a') + form.substr(1));
                }
            }
        }
    }
}

// Russian-like and mixed text: ASCII runs, two-byte and three-byte forms.
std::string RandomValidText(std::mt19937& random, std::size_t size) {
    static const std::string kPieces[] = {"a", " ", "Qz", Bytes({0xD0, 0xBF}), Bytes({0xD1, 0x8F}), Bytes({0xC2, 0xAB}),
                                          Bytes({0xE2, 0x82, 0xAC}), Bytes({0xE2, 0x80, 0x94}), "abcdefghijklmnopq"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    std::string out;
    while (out.size() < size) out += kPieces[pick(random)];
    return out;
}

TEST_P(DecodeKernel, DamagedOrCutAtEveryPosition) {
    std::mt19937 random(9);
    for (int round = 0; round < 6; ++round) {
        const std::string text = RandomValidText(random, 150);
        ExpectPlain(text);
        for (std::size_t at = 0; at < text.size(); ++at) {
            ExpectPlain(text.substr(0, at));
            for (int damage : {0x41, 0x00, 0x80, 0xBF, 0xC3, 0xE3, 0xF5}) {
                std::string damaged = text;
                damaged[at] = static_cast<char>(damage);
                ExpectPlain(damaged);
            }
            std::string removed = text;
            removed.erase(at, 1);
            ExpectPlain(removed);
        }
    }
}

TEST_P(DecodeKernel, StopsAtEveryLimit) {
    std::mt19937 random(13);
    for (int round = 0; round < 20; ++round) {
        std::string bytes = RandomValidText(random, 80 + static_cast<std::size_t>(round) * 7);
        // Half of them malformed near the end, past where a small limit stops.
        if (round % 2) bytes[bytes.size() - 2] = '\xC3';
        for (std::size_t limit = 0; limit <= bytes.size(); ++limit) ExpectPlain(bytes, limit);
    }
}

TEST_P(DecodeKernel, LongRandomTexts) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 30; ++round) {
        std::string bytes = RandomValidText(random, 8000 + static_cast<std::size_t>(round));
        ExpectPlain(bytes);
        // Lenient oddities (a continuation byte as a lead, an overlong zero) keep it well-formed.
        bytes.insert(bytes.size() / 2, Bytes({0x80, 0x80, 0xC0, 0x80, 0xF0, 0x9F, 0x98}));
        ExpectPlain(bytes);
        bytes[bytes.size() * 3 / 4] = static_cast<char>(anyByte(random));
        ExpectPlain(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, DecodeKernel, testing::ValuesIn(kernel_variants::kNames),
                         kernel_variants::NameOf);

}  // namespace
