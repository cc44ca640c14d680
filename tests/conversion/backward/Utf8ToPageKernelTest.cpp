// Every kernel of UTF-8 to the page against Utf16ToCodePage(DecodeUtf8(bytes)), on this
// processor, whichever kernel the dispatcher would pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "AnsiCodePage.h"
#include "BackwardConversion.h"
#include "CodePageTable.h"
#include "Dispatch.h"
#include "TextConversion.h"
#include "Utf8ToPageKernels.h"

namespace dispatch {

// Names the table in test names and failures instead of dumping its pointers.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

}  // namespace dispatch

namespace {

using dispatch::Target;

std::string Reference(const std::string& bytes) { return Utf16ToCodePage(DecodeUtf8(bytes)); }

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
        out += ' ';
    }
    return out;
}

// Stops a kernel's test at its first mismatch, which tells the input.
#define EXPECT_SAME_AS_REFERENCE(info, page, bytes)                                        \
    do {                                                                                     \
        const std::string got_ = backward::ConvertWith((info).backward, bytes, page);        \
        const std::string want_ = Reference(bytes);                                          \
        if (got_ != want_) {                                                                 \
            ADD_FAILURE() << (info).name << " page " << (page).Number() << " input "      \
                          << Hex(bytes) << "\n got " << Hex(got_) << "\nwant " << Hex(want_); \
            return;                                                                          \
        }                                                                                    \
    } while (false)

class EachKernel : public testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        if (!dispatch::RunsHere(GetParam())) GTEST_SKIP() << GetParam().name << " does not run here";
    }
    const CodePageTable& Page(unsigned number) {
        SetAnsiCodePage(number);
        return *CodePageTable::Find(number);
    }
};

std::string NameOf(const testing::TestParamInfo<Target>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Backward, EachKernel, testing::ValuesIn(dispatch::Targets()), NameOf);

// The folded table must give what the reference gives for each unit alone, default included.
TEST(ToPageTable, GivesTheReferenceByteForEveryUnitOfEveryPage) {
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(number);
        const unsigned char* table = backward::ToPageTable(*CodePageTable::Find(number));
        std::u16string units(65536, u'\0');
        for (unsigned u = 0; u < 65536; ++u) units[u] = static_cast<char16_t>(u);
        const std::string bytes = Utf16ToCodePage(units);
        ASSERT_EQ(bytes.size(), 65536u) << number;
        for (unsigned u = 0; u < 65536; ++u)
            ASSERT_EQ(static_cast<unsigned char>(bytes[u]), table[u]) << number << " unit " << u;
    }
}

// Pages made by a caller once all shared one table, whatever they mapped, as did a page made
// under the number of a supported one.
TEST(ToPageTable, GivesEachPageMadeByACallerItsOwnTable) {
    std::array<char16_t, 256> latin{}, shifted{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        latin[byte] = static_cast<char16_t>(byte);
        shifted[byte] = static_cast<char16_t>(byte < 0x80 ? byte : byte + 0x0300);
    }
    const CodePageTable pages[] = {{50001, '?', latin}, {50002, '?', shifted}, {1251, '?', latin}};
    for (const CodePageTable& page : pages) {
        const unsigned char* table = backward::ToPageTable(page);
        for (unsigned byte = 0; byte < 256; ++byte)
            ASSERT_EQ(table[page.ToUnicode(static_cast<unsigned char>(byte))], byte) << page.Number() << " byte " << byte;
        EXPECT_EQ(table[0x20AC], '?') << page.Number();
        EXPECT_EQ(backward::ToPageTable(page), table) << page.Number() << ": made once";
    }
    EXPECT_NE(backward::ToPageTable(pages[2]), backward::ToPageTable(*CodePageTable::Find(1251)));
}

// Every input of up to three bytes, alone, under each page. The kernels' only tie to a page is
// the table, checked above, so one page walks all of them and the others every two-byte one.
TEST_P(EachKernel, MatchesTheReferenceOnEveryInputOfUpToThreeBytes) {
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        const CodePageTable& page = Page(number);
        EXPECT_SAME_AS_REFERENCE(GetParam(), page, std::string());
        std::string input(1, '\0');
        for (unsigned a = 0; a < 256; ++a) {
            input.assign(1, static_cast<char>(a));
            EXPECT_SAME_AS_REFERENCE(GetParam(), page, input);
            for (unsigned b = 0; b < 256; ++b) {
                input.assign({static_cast<char>(a), static_cast<char>(b)});
                EXPECT_SAME_AS_REFERENCE(GetParam(), page, input);
            }
        }
    }
}

TEST_P(EachKernel, MatchesTheReferenceOnEveryThreeByteInput) {
    const CodePageTable& page = Page(1251);
    const unsigned char* table = backward::ToPageTable(page);
    std::string input(3, '\0');
    std::u16string units(4, u'\0');
    char out[3 + backward::kSlack];
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned c = 0; c < 256; ++c) {
                input = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
                // The buffer form of the decoder runs the very kernel DecodeUtf8 runs.
                const std::int32_t stored = Utf8ToUtf16Units(units.data(), 4, input.data(), 3);
                std::string want;
                for (std::int32_t k = 0; k + 1 < stored; ++k) want += static_cast<char>(table[units[static_cast<std::size_t>(k)]]);
                const std::ptrdiff_t written = GetParam().backward(
                    reinterpret_cast<const unsigned char*>(input.data()), 3, out, table);
                const std::string got = written < 0 ? std::string() : std::string(out, static_cast<std::size_t>(written));
                if (got != want || (written < 0) != (stored < 0)) {
                    ADD_FAILURE() << GetParam().name << " input " << Hex(input) << " got " << Hex(got)
                                  << " want " << Hex(want);
                    return;
                }
            }
}

// Byte values of each kind the loose rules tell apart.
constexpr std::array<unsigned char, 18> kKinds = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x9F, 0xA0, 0xBF, 0xC0,
                                                  0xC2, 0xD0, 0xD1, 0xDF, 0xE0, 0xE2, 0xED, 0xF0, 0xFF};

// Up to three bytes of each kind in ASCII text, across every place of 16, 32 and 64 byte blocks.
TEST_P(EachKernel, MatchesTheReferenceAcrossBlockBoundaries) {
    const CodePageTable& page = Page(1251);
    for (std::size_t length = 1; length <= 3; ++length) {
        std::size_t combinations = 1;
        for (std::size_t k = 0; k < length; ++k) combinations *= kKinds.size();
        for (std::size_t c = 0; c < combinations; ++c) {
            std::string piece;
            for (std::size_t k = 0, rest = c; k < length; ++k, rest /= kKinds.size())
                piece += static_cast<char>(kKinds[rest % kKinds.size()]);
            for (std::size_t at = 0; at <= 70; ++at) {
                std::string text(at, 'a');
                text += piece;
                EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
                text += std::string(72 - at, 'z');
                EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
                // A whole block of ASCII after the piece, whose last sequence it cannot end.
                text += std::string(64, 'y');
                EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
            }
        }
    }
}

// Two- and three-byte forms, whole, packed so that every form falls across each boundary.
TEST_P(EachKernel, MatchesTheReferenceWithFormsSplitAtEveryBoundary) {
    const std::string forms[] = {"\xD0\xBF", "\xE2\x82\xAC", "\xC2\xAB", "\xEF\xBF\xBF", "\xC0\x80",
                                 "\xED\xA0\x80", "\x80\x80", "\xA5\x80\x80", "\xF0\x9F\x98"};
    for (unsigned number : {1251u, 1252u, 874u}) {
        const CodePageTable& page = Page(number);
        for (const std::string& form : forms)
            for (const std::string& other : forms)
                for (std::size_t lead = 0; lead < 70; ++lead) {
                    std::string text(lead, 'x');
                    while (text.size() < 200) text += form + other;
                    EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
                }
    }
}

std::string SampleText() {
    // Russian, English and marks of the mixed sample, as UTF-8.
    return "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 the quick fox \xC2\xAB\xD1\x86"
           "\xD0\xB5\xD0\xBD\xD0\xB0\xC2\xBB: 100 \xE2\x82\xAC \xE2\x80\x94 \xE2\x84\x96 7, \xE2\x80\x9C"
           "quoted\xE2\x80\x9D \xD0\xB8 \xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82. \xD1\x91\xD0\x81 and"
           " more words after it to fill a second and a third block of sixty-four bytes \xE2\x80\xA6";
}

// A sound text damaged at each place, by a changed byte, a lost byte, or its end cut there.
TEST_P(EachKernel, MatchesTheReferenceOnTextDamagedAtEveryPlace) {
    const CodePageTable& page = Page(1251);
    const std::string sound = SampleText();
    EXPECT_SAME_AS_REFERENCE(GetParam(), page, sound);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        for (unsigned char value : kKinds) {
            std::string changed = sound;
            changed[at] = static_cast<char>(value);
            EXPECT_SAME_AS_REFERENCE(GetParam(), page, changed);
        }
        EXPECT_SAME_AS_REFERENCE(GetParam(), page, sound.substr(0, at));
        EXPECT_SAME_AS_REFERENCE(GetParam(), page, sound.substr(0, at) + sound.substr(at + 1));
    }
}

// Long random texts of whole forms, some of them the loose ones, now and then damaged.
TEST_P(EachKernel, MatchesTheReferenceOnLongRandomTexts) {
    std::mt19937 random(20261218);
    const auto pages = CodePageTable::SupportedNumbers();
    for (int round = 0; round < 300; ++round) {
        const CodePageTable& page = Page(pages[static_cast<std::size_t>(round) % pages.size()]);
        const unsigned mix = random() % 4;
        std::string text;
        const std::size_t size = random() % 6000;
        while (text.size() < size) {
            const unsigned pick = random() % 16;
            if (pick < 1 + 3 * mix) {
                text += static_cast<char>('a' + random() % 26);
            } else if (pick < 12) {
                const unsigned unit = 0x80 + random() % 0x780;
                text += static_cast<char>(0xC0 | (unit >> 6));
                text += static_cast<char>(0x80 | (unit & 0x3F));
            } else if (pick < 15) {
                const unsigned unit = 0x800 + random() % 0xF800;
                text += static_cast<char>(0xE0 | (unit >> 12));
                text += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (unit & 0x3F));
            } else {
                // A lead the strict rules refuse, which the loose ones take.
                text += static_cast<char>(0x80 + random() % 0x80);
                text += static_cast<char>(0x80 + random() % 0x40);
                text += static_cast<char>(0x80 + random() % 0x40);
            }
        }
        if (round % 3 == 0 && !text.empty()) text[random() % text.size()] = static_cast<char>(random());
        EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
    }
}

// From a block of exactly the input's size, so that a read past its end is a fault the address
// sanitizer reports, where a string's own terminator would hide it.
TEST_P(EachKernel, ReadsNothingPastTheEndOfACutText) {
    const CodePageTable& page = Page(1251);
    const unsigned char* table = backward::ToPageTable(page);
    const std::string sound = SampleText() + SampleText();
    for (std::size_t size = 1; size <= sound.size(); ++size) {
        const std::string cut = sound.substr(0, size);
        const std::unique_ptr<unsigned char[]> exact(new unsigned char[size]);
        std::copy(cut.begin(), cut.end(), exact.get());
        std::vector<char> out(size + backward::kSlack);
        const std::ptrdiff_t written = GetParam().backward(exact.get(), size, out.data(), table);
        const std::string got = written < 0 ? std::string() : std::string(out.data(), static_cast<std::size_t>(written));
        ASSERT_EQ(Hex(got), Hex(Reference(cut))) << GetParam().name << " size " << size;
    }
}

// Each unit's loose forms: three bytes with an E and with an F lead (the same unit), and two
// bytes where it fits, overlong ones included.
std::vector<std::string> EveryForm(const std::vector<unsigned>& units) {
    std::vector<std::string> forms;
    for (unsigned unit : units) {
        const char middle = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        const char last = static_cast<char>(0x80 | (unit & 0x3F));
        for (unsigned lead : {0xE0u, 0xF0u})
            forms.push_back({static_cast<char>(lead | (unit >> 12)), middle, last});
        if (unit < 0x800) forms.push_back({static_cast<char>(0xC0 | (unit >> 6)), last});
    }
    return forms;
}

// The forms in a random order, now and then a letter between them, so that each block mixes
// many rows at every alignment.
std::string Shuffled(std::vector<std::string> forms, unsigned seed) {
    std::mt19937 random(seed);
    std::shuffle(forms.begin(), forms.end(), random);
    std::string text;
    for (const std::string& form : forms) {
        text += form;
        if (random() % 8 == 0) text += 'q';
    }
    return text;
}

std::vector<unsigned> AllUnits() {
    std::vector<unsigned> units(65536);
    for (unsigned u = 0; u < units.size(); ++u) units[u] = u;
    return units;
}

// Every unit in every form under every page: each row the page gives bytes to (14 on 1256),
// and leads whose rows it gives nothing to, mixed in every block.
TEST_P(EachKernel, MatchesTheReferenceOnEveryUnitInEveryFormOnEveryPage) {
    const std::string text = Shuffled(EveryForm(AllUnits()), 7);
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        EXPECT_SAME_AS_REFERENCE(GetParam(), Page(number), text);
    }
}

// Long texts whose result is made in room guessed from samples, a chunk at a time where the room
// left might not hold the rest: Cyrillic, whose result is about half its bytes; with runs of
// continuation bytes, short and long, which the loose rule reads as forms and no chunk may be cut
// among;
// malformed near its end; and with a long run of ASCII that the samples miss, which overflows the
// guessed room.
TEST_P(EachKernel, MatchesTheReferenceOnLongTextsMadeInGuessedRoom) {
    const std::string letter = "\xD0\xB6", word = "\xD0\xBF\xD1\x80\xD0\xB8 ";
    std::string cyrillic;
    while (cyrillic.size() < 300000) cyrillic += word + letter + letter;
    std::string strays = cyrillic;
    for (std::size_t at = 61; at < strays.size(); at += 61) strays.insert(at, "\x80\x80\x80\x80\xA0\x80\x80");
    std::string strayRun = cyrillic.substr(0, 99000);
    for (int k = 0; k < 20000; ++k) strayRun += "\xA0\x80\x80";
    strayRun += cyrillic.substr(0, 99000);
    const std::string malformed = cyrillic.substr(0, cyrillic.size() - 100) + "\xD0 " + cyrillic.substr(0, 99);
    std::string asciiRun = cyrillic;
    std::fill(asciiRun.begin() + 20000, asciiRun.begin() + 90000, 'q');
    const CodePageTable& page = Page(1251);
    for (const std::string& text : {cyrillic, strays, strayRun, malformed, asciiRun}) EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
}

TEST(Utf8ToCodePage, MatchesTheReferenceAndKeepsLittleSpareRoom) {
    SetAnsiCodePage(1251);
    std::string text;
    while (text.size() < (1u << 20)) text += SampleText();
    const std::string result = Utf8ToCodePage(text);
    EXPECT_EQ(result, Reference(text));
    // Room is kept only when the result fills three quarters of it.
    EXPECT_LE(result.capacity(), result.size() + result.size() / 3 + 1);
}

// Runs of two-byte forms whose leads are all of one pair (an even lead and the next), the pairs in
// a random order and each twice: blocks keep to the pair of the block before, change to another,
// or mix two where runs meet. The pairs include the overlong C0 and C1 and, on most pages, pairs
// with one row or neither mapped.
TEST_P(EachKernel, MatchesTheReferenceOnRunsOfOneLeadPair) {
    std::vector<unsigned> pairs;
    for (unsigned even = 0xC0; even <= 0xDE; even += 2) pairs.insert(pairs.end(), {even, even});
    std::mt19937 random(1251);
    std::shuffle(pairs.begin(), pairs.end(), random);
    std::string text;
    for (unsigned even : pairs)
        for (int form = 0; form < 150; ++form) {
            text += static_cast<char>(even | (random() % 2));
            text += static_cast<char>(0x80 | (random() % 64));
            if (random() % 5 == 0) text += ' ';
        }
    for (unsigned number : CodePageTable::SupportedNumbers()) EXPECT_SAME_AS_REFERENCE(GetParam(), Page(number), text);
}

std::string ShortestForm(unsigned unit) {
    if (unit < 0x800) return {static_cast<char>(0xC0 | (unit >> 6)), static_cast<char>(0x80 | (unit & 0x3F))};
    return {static_cast<char>(0xE0 | (unit >> 12)), static_cast<char>(0x80 | ((unit >> 6) & 0x3F)),
            static_cast<char>(0x80 | (unit & 0x3F))};
}

// Each page's stretches of 16 or more two-byte units that it maps to bytes in a row (1251's А-я,
// 1252's A0-FF, Greek, Hebrew, Arabic letters), which a kernel may convert by arithmetic: long
// texts of a stretch's letters and spaces, then the same with one unit at each place of four
// blocks that is just past either end of the stretch, another of the page's letters, or a
// three-byte form, and with a form cut or damaged there.
TEST_P(EachKernel, MatchesTheReferenceInAndAroundEachStretchOfUnitsMappedInARow) {
    std::mt19937 random(1252);
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        const CodePageTable& page = Page(number);
        std::vector<unsigned> units;  // the page's two-byte units, in order
        for (unsigned byte = 0x80; byte < 0x100; ++byte) {
            const unsigned unit = page.ToUnicode(static_cast<unsigned char>(byte));
            if (unit >= 0x80 && unit < 0x800) units.push_back(unit);
        }
        std::sort(units.begin(), units.end());
        const unsigned char* table = backward::ToPageTable(page);
        for (std::size_t first = 0; first < units.size();) {
            std::size_t last = first;
            while (last + 1 < units.size() && units[last + 1] == units[last] + 1 && table[units[last + 1]] == table[units[last]] + 1)
                ++last;
            if (last - first + 1 >= 16) {
                std::string text;
                while (text.size() < 256) {
                    text += random() % 6 == 0 ? std::string(" ") : ShortestForm(units[first + random() % (last - first + 1)]);
                }
                EXPECT_SAME_AS_REFERENCE(GetParam(), page, text);
                const std::string others[] = {ShortestForm(units[first] - 1), ShortestForm(units[last] + 1),
                                              ShortestForm(units[random() % units.size()]), ShortestForm(0x20AC),
                                              std::string(1, '\xD0'), std::string(1, '\x80')};
                for (const std::string& other : others)
                    for (std::size_t at = 0; at < text.size(); ++at) {
                        std::string changed = text;
                        changed.insert(at, other);
                        EXPECT_SAME_AS_REFERENCE(GetParam(), page, changed);
                    }
            }
            first = last + 1;
        }
    }
}

// Units in their shortest forms, each once, in a random order with now and then a letter: blocks
// without overlong forms or F0-FF leads, which the vector kernels look up row by row.
TEST_P(EachKernel, MatchesTheReferenceOnEveryUnitInItsShortestForm) {
    const struct {
        unsigned first;
        unsigned end;
    } ranges[] = {{0x80, 0x800}, {0x80, 0x10000}};
    for (const auto& range : ranges) {
        std::vector<unsigned> units;
        for (unsigned unit = range.first; unit < range.end; ++unit) units.push_back(unit);
        std::mt19937 random(range.end);
        std::shuffle(units.begin(), units.end(), random);
        std::string text;
        for (unsigned unit : units) {
            text += ShortestForm(unit);
            if (random() % 6 == 0) text += 'q';
        }
        for (unsigned number : CodePageTable::SupportedNumbers())
            EXPECT_SAME_AS_REFERENCE(GetParam(), Page(number), text);
    }
}

}  // namespace
