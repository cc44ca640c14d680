#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "CodePageTable.h"
#include "Dispatch.h"
#include "ForwardKernels.h"
#include "ForwardReference.h"
#include "TestText.h"

using test_text::Hex;

namespace {

using Variant = dispatch::Target;

struct Page {
    unsigned number;
    const forward::Utf8Forms* forms;
    std::array<std::string, 256> expected;
};

// Every supported page with its tables and the composition's form of each byte.
const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = [] {
        std::vector<Page> all;
        for (unsigned number : CodePageTable::SupportedNumbers())
            all.push_back({number, &forward::FormsFor(*CodePageTable::Find(number)), ReferenceForms(number)});
        return all;
    }();
    return pages;
}

class ForwardKernel : public testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        if (!dispatch::RunsHere(GetParam())) GTEST_SKIP() << GetParam().name << " needs a newer processor";
    }

    // Runs the kernel into room of exactly the size it may use, the forms and their slack where
    // that is less than the worst case, so the sanitizers see an overrun.
    std::string Convert(const Page& page, const std::string& text) const {
        const std::size_t size = std::min(forward::Room(text.size()),
                                          ReferenceOf(page.expected, text).size() + forward::kFormSlack);
        const std::unique_ptr<unsigned char[]> room(new unsigned char[size]);
        const std::size_t written = GetParam().forward(
            *page.forms, reinterpret_cast<const unsigned char*>(text.data()), text.size(), room.get());
        return {reinterpret_cast<const char*>(room.get()), written};
    }

    void ExpectReference(const Page& page, const std::string& text, const std::string& what) const {
        const std::string got = Convert(page, text);
        const std::string want = ReferenceOf(page.expected, text);
        if (got != want) {
            ADD_FAILURE() << GetParam().name << ", page " << page.number << ", " << what
                          << "\n  input " << Hex(text) << "\n  got   " << Hex(got) << "\n  want  " << Hex(want);
        }
    }
};

// Bytes of a page by the length of their forms; a page may lack a kind.
std::vector<unsigned char> BytesWithFormLength(const Page& page, std::size_t length) {
    std::vector<unsigned char> bytes;
    for (unsigned b = 0x80; b < 256; ++b)
        if (page.expected[b].size() == length) bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

// Bytes standing for every kind of form in a page: the ends of ASCII and of the upper half, and
// the first and last byte of each form length.
std::vector<unsigned char> Representatives(const Page& page) {
    std::vector<unsigned char> bytes = {0x00, 0x41, 0x7F, 0x80, 0xFF};
    for (std::size_t length : {1u, 2u, 3u}) {
        const auto kind = BytesWithFormLength(page, length);
        if (kind.empty()) continue;
        bytes.push_back(kind.front());
        bytes.push_back(kind.back());
    }
    return bytes;
}

TEST_P(ForwardKernel, EveryInputOfUpToTwoBytesAndEveryThirdByteAfterEachKind) {
    // A fixed room and a byte-by-byte compare keep this affordable under the sanitizers.
    unsigned char room[forward::Room(3)];
    for (const Page& page : Pages()) {
        std::size_t failures = 0;
        auto check = [&](const unsigned char* in, std::size_t length) {
            std::string want;
            for (std::size_t k = 0; k < length; ++k) want += page.expected[in[k]];
            const std::size_t written = GetParam().forward(*page.forms, in, length, room);
            if (written == want.size() && want.compare(0, want.size(), reinterpret_cast<char*>(room), written) == 0) return;
            if (++failures > 5) return;
            ADD_FAILURE() << GetParam().name << ", page " << page.number << ", input "
                          << Hex(std::string(reinterpret_cast<const char*>(in), length)) << " gives "
                          << Hex(std::string(reinterpret_cast<char*>(room), written)) << " not " << Hex(want);
        };
        check(room, 0);
        for (unsigned n = 0; n < 0x10000; ++n) {
            const unsigned char in[2] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8)};
            if (n < 0x100) check(in, 1);
            check(in, 2);
        }
        const auto kinds = Representatives(page);
        for (unsigned char a : kinds)
            for (unsigned char b : kinds)
                for (unsigned c = 0; c < 256; ++c) {
                    const unsigned char in[3] = {a, b, static_cast<unsigned char>(c)};
                    check(in, 3);
                }
    }
}

TEST_P(ForwardKernel, EachKindOfFormAcrossEachBlockBoundary) {
    // One odd byte at each place around 16, 32, 64 and 128 in a run of ASCII, of two-byte forms or of
    // three-byte forms, and inputs ending there.
    for (const Page& page : Pages()) {
        std::vector<std::string> fillers = {"a"};
        for (std::size_t length : {2u, 3u}) {
            const auto bytes = BytesWithFormLength(page, length);
            if (!bytes.empty()) fillers.push_back(std::string(1, static_cast<char>(bytes[bytes.size() / 2])));
        }
        for (const std::string& filler : fillers) {
            for (unsigned odd = 0x80; odd < 0x100; ++odd) {
                for (std::size_t boundary : {16u, 32u, 64u, 128u}) {
                    for (std::size_t at = boundary - 3; at <= boundary; ++at) {
                        std::string text(boundary + 70, filler[0]);
                        text[at] = static_cast<char>(odd);
                        ExpectReference(page, text, "odd byte at " + std::to_string(at));
                        ExpectReference(page, text.substr(0, at + 1), "ends at " + std::to_string(at));
                    }
                }
            }
        }
    }
}

TEST_P(ForwardKernel, AThreeByteFormAtEachPlaceOfTwoBlocks) {
    // Among ASCII, two-byte or three-byte forms, in texts ending short of, at and past the room a
    // block of three-byte forms needs.
    for (const Page& page : Pages()) {
        const auto threes = BytesWithFormLength(page, 3);
        if (threes.empty()) continue;
        std::vector<char> fillers = {'a', static_cast<char>(threes.front())};
        const auto twos = BytesWithFormLength(page, 2);
        if (!twos.empty()) fillers.push_back(static_cast<char>(twos.front()));
        for (char filler : fillers)
            for (unsigned char three : {threes.front(), threes.back()})
                for (std::size_t size : {32u, 33u, 64u, 65u, 66u, 97u})
                    for (std::size_t at = 0; at < std::min<std::size_t>(size, 64); ++at) {
                        std::string text(size, filler);
                        text[at] = static_cast<char>(three);
                        ExpectReference(page, text, "three-byte form at " + std::to_string(at));
                    }
    }
}

TEST_P(ForwardKernel, BlocksSwitchingBetweenPaths) {
    // Every run of three 32-byte blocks of the kinds the vector paths tell apart, whole and with a
    // short tail.
    for (const Page& page : Pages()) {
        std::vector<std::string> kinds = {std::string(32, 'x')};
        auto mixedWith = [](const std::vector<unsigned char>& bytes) {
            std::string block(32, 'y');
            for (std::size_t i = 0; i < block.size(); i += 3) block[i] = static_cast<char>(bytes[i % bytes.size()]);
            return block;
        };
        for (std::size_t length : {1u, 2u, 3u}) {
            // Upper bytes only: a page may map some to ASCII.
            const auto bytes = BytesWithFormLength(page, length);
            if (bytes.empty()) continue;
            kinds.push_back(mixedWith(bytes));
            // Nothing but this kind of form, the most any block writes for three-byte forms.
            kinds.push_back(std::string(32, static_cast<char>(bytes.back())));
        }
        for (const std::string& a : kinds)
            for (const std::string& b : kinds)
                for (const std::string& c : kinds)
                    for (std::size_t tail : {0u, 1u, 17u})
                        ExpectReference(page, a + b + c + std::string(tail, static_cast<char>(0xE9)), "mixed blocks");
    }
}

TEST_P(ForwardKernel, LongRandomTexts) {
    // Mostly ASCII, mostly letters, mostly quotes and signs, and any bytes at all, at every length
    // to 300 and a few long ones.
    std::mt19937 random(12345);
    for (const Page& page : Pages()) {
        const std::vector<std::vector<unsigned char>> pools = {BytesWithFormLength(page, 2), BytesWithFormLength(page, 3)};
        auto text = [&](std::size_t size, unsigned mix) {
            std::string out(size, '\0');
            for (char& c : out) {
                const unsigned roll = random() % 100;
                const auto& pool = roll < mix ? pools[0] : pools[1];
                if (roll >= 2 * mix && roll < 95) c = static_cast<char>(0x20 + random() % 0x5F);
                else if (roll >= 95 || pool.empty()) c = static_cast<char>(random());
                else c = static_cast<char>(pool[random() % pool.size()]);
            }
            return out;
        };
        for (unsigned mix : {3u, 45u, 20u}) {
            for (std::size_t size = 0; size <= 300; ++size) ExpectReference(page, text(size, mix), "random");
            ExpectReference(page, text(50000 + mix, mix), "long random");
        }
    }
}

TEST_P(ForwardKernel, UpperBytesWithOneByteForms) {
    // No page maps an upper byte to ASCII, but the forms allow it: such bytes, and three-byte forms,
    // among two-byte forms and ASCII, in bytes 0x80-0xBF: rows that every page with four or more
    // varying rows looks up entry by entry.
    std::mt19937 random(777);
    for (const Page& page : Pages()) {
        if (page.forms->varyingRows < 4) continue;
        forward::Utf8Forms forms = *page.forms;
        Page changed{page.number, &forms, page.expected};
        const unsigned char ones[] = {0x80, 0x9A, 0xA5, 0xBF};
        for (unsigned char b : ones) {
            const auto ascii = static_cast<unsigned char>('0' + (b & 0x0F));
            forms.form[b] = {ascii, 0, 0, 0};
            forms.length[b] = 1;
            for (unsigned p = 0; p < 3; ++p) forms.upper[p][b - 0x80] = p == 0 ? ascii : 0;
            changed.expected[b] = std::string(1, static_cast<char>(ascii));
        }
        const auto twos = BytesWithFormLength(changed, 2), threes = BytesWithFormLength(changed, 3);
        if (twos.empty() || threes.empty()) continue;
        for (std::size_t size : {32u, 33u, 64u, 95u, 200u}) {
            for (unsigned round = 0; round < 20; ++round) {
                std::string text(size, 'a');
                for (char& c : text) {
                    const unsigned roll = random() % 4;
                    const auto& pool = roll == 0 ? twos : threes;
                    c = roll == 1 ? static_cast<char>(ones[random() % 4])
                        : roll == 3 ? 'z' : static_cast<char>(pool[random() % pool.size()]);
                }
                ExpectReference(changed, text, "one-byte upper forms");
            }
        }
    }
}

TEST_P(ForwardKernel, ControlAndZeroBytesStayAsTheyAre) {
    for (const Page& page : Pages()) {
        std::string text(200, '\0');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i % 3 == 0 ? 0 : i % 0x80);
        ExpectReference(page, text, "zero and control bytes");
    }
}

// The fast measure of a text's forms against the plain one, in every page: each byte at each
// place of short texts, and long random ones.
TEST(FormsLength, MatchesThePlainMeasure) {
#if defined(__x86_64__)
    if (!dispatch::Find("avx2")) GTEST_SKIP() << "no AVX2 here";
    std::mt19937 random(9);
    for (const Page& page : Pages()) {
        if (!page.forms->keepsAscii) continue;
        const auto measure = [&](const std::string& text) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
            return std::pair{forward::FormsLengthAvx2(*page.forms, bytes, text.size()),
                             forward::FormsLengthPlain(*page.forms, bytes, text.size())};
        };
        for (unsigned byte = 0; byte < 256; ++byte)
            for (std::size_t length : {1u, 31u, 32u, 33u, 64u, 70u}) {
                std::string text(length, 'a');
                text[(byte * 7) % length] = static_cast<char>(byte);
                const auto [fast, plain] = measure(text);
                ASSERT_EQ(fast, plain) << page.number << " byte " << byte << " length " << length;
            }
        std::string text(100000, '\0');
        for (char& c : text) c = static_cast<char>(random());
        const auto [fast, plain] = measure(text);
        ASSERT_EQ(fast, plain) << page.number;
    }
#else
    GTEST_SKIP() << "x86-64 only";
#endif
}

INSTANTIATE_TEST_SUITE_P(Variants, ForwardKernel, testing::ValuesIn(dispatch::Targets()),
                         [](const testing::TestParamInfo<Variant>& param) { return param.param.name; });

}  // namespace
