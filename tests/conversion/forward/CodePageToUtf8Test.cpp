#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "TextConversion.h"
#include "TestText.h"
#include "Utf8Forms.h"

using test_text::Hex;

namespace {

// Takes no page argument: the result depends on the page active at the call.
std::string Composition(const std::string& text) { return EncodeUtf8(CodePageToUtf16(text)); }

TEST(CodePageToUtf8Forward, EqualsTheCompositionForEveryInputOfUpToTwoBytes) {
    for (unsigned page : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(page);
        EXPECT_EQ(CodePageToUtf8(""), "");
        std::size_t failures = 0;
        // Values below 0x100 give the one-byte inputs, the rest two bytes, low byte first. The
        // extra 0x100 values at the end supply pairs whose second byte is zero: 0x10041 gives 41
        // 00, while 0x41 gave 41 alone.
        for (unsigned n = 0; n < 0x10000 + 0x100 && failures < 5; ++n) {
            const std::string text = n < 0x100 ? std::string(1, static_cast<char>(n))
                                               : std::string{static_cast<char>(n), static_cast<char>(n >> 8)};
            const std::string got = CodePageToUtf8(text), want = Composition(text);
            if (got != want) {
                ++failures;
                ADD_FAILURE() << page << ": " << Hex(text) << " gives " << Hex(got) << " not " << Hex(want);
            }
        }
    }
}

TEST(CodePageToUtf8Forward, EqualsTheCompositionForLongTextsInEachPage) {
    std::mt19937 random(7);
    for (unsigned page : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(page);
        for (std::size_t size : {1u, 63u, 64u, 65u, 4096u, 100000u}) {
            std::string text(size, '\0');
            // About two thirds of the bytes are drawn from 0x20-0x7E, the rest from all 256
            // values, so ASCII runs are broken at irregular places.
            for (char& c : text) c = static_cast<char>(random() % 3 ? 0x20 + random() % 0x5F : random());
            EXPECT_EQ(CodePageToUtf8(text), Composition(text)) << page << ", " << size << " bytes";
        }
    }
}

TEST(CodePageToUtf8Forward, FollowsTheActivePageFromCallToCall) {
    // 0xC0 is a Cyrillic letter in 1251, a Latin one in 1252 and a Thai one in 874.
    const std::string text(100, '\xC0');
    // 1251 returns at the end, so forms left over from 874 would show.
    for (unsigned page : {1251u, 1252u, 874u, 1251u}) {
        SetAnsiCodePage(page);
        EXPECT_EQ(Hex(CodePageToUtf8(text)), Hex(Composition(text))) << page;
    }
}

// Long texts of ASCII with a long run of two- or three-byte forms at places that the samples a
// long result's room is guessed from cannot all see, wherever they are taken: the guessed room
// overflows, and the text is measured whole and written again, the same.
TEST(CodePageToUtf8Forward, EqualsTheCompositionWhereTheSamplesMissALongRun) {
    SetAnsiCodePage(1251);
    constexpr std::size_t kLength = 300000;
    const struct {
        std::size_t from, to;  // sixteenths of the text
    } runs[] = {{1, 4}, {5, 8}, {9, 12}, {13, 15}, {1, 15}, {0, 16}};
    // A Cyrillic letter and the euro sign.
    for (char byte : {'\xE0', '\x88'})
        for (const auto& run : runs) {
            std::string text(kLength, 'a');
            std::fill(text.begin() + static_cast<std::ptrdiff_t>(kLength * run.from / 16),
                      text.begin() + static_cast<std::ptrdiff_t>(kLength * run.to / 16), byte);
            ASSERT_EQ(CodePageToUtf8(text), Composition(text)) << run.from << "-" << run.to;
        }
}

// A long result is made in room guessed from samples of the text, which it fills at least three
// quarters of, as any string a conversion returns.
TEST(CodePageToUtf8Forward, KeepsLittleRoomBeyondTheResult) {
    SetAnsiCodePage(1251);
    const std::string result = CodePageToUtf8(std::string(1 << 20, 'a'));
    EXPECT_EQ(result.size(), std::size_t{1} << 20);
    EXPECT_LE(result.capacity(), result.size() + result.size() / 3);
}

TEST(CodePageToUtf8Forward, ThreadsFirstUsingAPageShareOneTable) {
    // Each page is asked for by several threads at once before anyone has built it.
    std::vector<const forward::Utf8Forms*> seen(8 * CodePageTable::SupportedNumbers().size());
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < 8; ++t) {
        // Thread t writes only its own stretch of slots, starting at t times the page count, so
        // the vector needs no lock.
        threads.emplace_back([t, &seen] {
            std::size_t i = 0;
            for (unsigned page : CodePageTable::SupportedNumbers())
                seen[t * CodePageTable::SupportedNumbers().size() + i++] = &forward::FormsFor(*CodePageTable::Find(page));
        });
    }
    for (auto& thread : threads) thread.join();
    const std::size_t pages = CodePageTable::SupportedNumbers().size();
    // Slot i % pages holds the first thread's pointer for the same page.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i % pages]);
}

}  // namespace
