/*
 * Checks the conversions between UTF-8 and the active code page with tables of bytes, a round trip
 * of all 256 byte values, and child processes in which no page has been chosen yet. The
 * conversions take no page argument: the page is shared state of the process, so the table tests
 * set it before each case. The first-use cases need a fresh process because a page set by an
 * earlier test would hide the choice they are about. Bytes are compared as hex so a failure shows
 * what differs.
 */
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "AnsiCodePage.h"
#include "Exception.h"
#include "TestText.h"
#include "WideCharConversion.h"

using test_text::Bytes;
using test_text::Hex;

namespace {

// One conversion under `codePage`. Which side is UTF-8 depends on the test: `to` in the first
// table, `from` in the second.
struct Case {
    unsigned codePage;
    const char* name;
    std::string from;
    std::string to;
};

TEST(CodePageToUtf8, GivesTheUtf8BytesOfCodePageText) {
    const Case cases[] = {
        {1251, "empty", "", ""},
        {1251, "ascii", "abc", "abc"},
        {1251, "cyrillic pe", Bytes({0xEF}), Bytes({0xD0, 0xBF})},
        {1251, "cyrillic I", Bytes({0xC8}), Bytes({0xD0, 0x98})},
        {1251, "unassigned byte keeps its C1 control", Bytes({0x98}), Bytes({0xC2, 0x98})},
        {1252, "euro sign", Bytes({0x80}), Bytes({0xE2, 0x82, 0xAC})},
        {1252, "right double quote", Bytes({0x94}), Bytes({0xE2, 0x80, 0x9D})},
        {1252, "zero byte inside", std::string("a\0b", 3), std::string("a\0b", 3)},
        {874, "private use byte", Bytes({0xDB}), Bytes({0xEF, 0xA3, 0x81})},
    };
    for (const auto& c : cases) {
        SetAnsiCodePage(c.codePage);
        EXPECT_EQ(Hex(CodePageToUtf8(c.from)), Hex(c.to)) << c.codePage << ": " << c.name;
    }
}

TEST(Utf8ToCodePage, GivesCodePageTextBackOrNothing) {
    const Case cases[] = {
        {1251, "empty", "", ""},
        {1251, "cyrillic pe", Bytes({0xD0, 0xBF}), Bytes({0xEF})},
        {1251, "lone lead at the end", Bytes({0xD0}), ""},
        {1251, "malformed in the middle", "ab" + Bytes({0xD0}) + "cd", ""},
        {1251, "overlong zero becomes a zero byte", "ab" + Bytes({0xC0, 0x80}) + "cd", std::string("ab\0cd", 5)},
        {1251, "euro sign exists in 1251", Bytes({0xE2, 0x82, 0xAC}), Bytes({0x88})},
        {1251, "unmapped letter becomes the default character", "x" + Bytes({0xC3, 0xA9}) + "y", "x?y"},
        {1252, "euro sign", Bytes({0xE2, 0x82, 0xAC}), Bytes({0x80})},
        {1252, "cyrillic is unmapped", Bytes({0xD0, 0xBF}), "?"},
        {1252, "each surrogate half is unmapped", Bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}), "??"},
    };
    for (const auto& c : cases) {
        SetAnsiCodePage(c.codePage);
        EXPECT_EQ(Hex(Utf8ToCodePage(c.from)), Hex(c.to)) << c.codePage << ": " << c.name;
    }
}

// The round trip holds only if each byte of a page has a UTF-16 unit of its own, unassigned bytes
// included: in 1251, 0x98 goes to U+0098 and back. If two bytes shared a unit, one of them would
// come back changed.
TEST(TextConversion, EveryByteOfEveryPageSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    for (unsigned codePage : {874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u}) {
        SetAnsiCodePage(codePage);
        EXPECT_EQ(Hex(Utf8ToCodePage(CodePageToUtf8(all))), Hex(all)) << codePage;
    }
}

struct FirstUse {
    const char* name;
    // A null `setting` or `locale` leaves that variable unset.
    const char* setting;
    const char* locale;
    unsigned page;     // 0: the setting names no page
    std::string text;  // in that page
    std::string utf8;
};

// Runs in a process of its own, where nothing has chosen the page yet, and exits with the number
// of checks that failed. Nothing may throw: the conversions choose the page on first use.
[[noreturn]] void ConvertOnFirstUse(const FirstUse& c) {
    // The machine's own locale and setting must not decide the page, so every variable that could
    // is removed before the case sets its own.
    for (const char* name : {kCodePageSetting, "LC_ALL", "LC_CTYPE", "LANG"}) ::unsetenv(name);
    if (c.setting) ::setenv(kCodePageSetting, c.setting, 1);
    if (c.locale) ::setenv("LC_ALL", c.locale, 1);
    int failed = 0;
    // Records a failure and goes on, so one child run reports every broken check on standard
    // error.
    auto check = [&](bool holds, const char* what) {
        if (!holds) std::fprintf(stderr, "%s: %s\n", c.name, what), ++failed;
    };
    char16_t units[3];
    char bytes[3];
    if (c.page == 0) {
        // These calls come before `InitializeAnsiCodePage` on purpose: each must cope with an
        // unusable setting by giving nothing, while the explicit call is the one that throws.
        check(CodePageToUtf8("abc").empty(), "CodePageToUtf8 gave text");
        check(Utf8ToCodePage("abc").empty(), "Utf8ToCodePage gave text");
        check(MultiByteToWideChar(CP_ACP, 0, "abc", 3, units, 3) == 0, "MultiByteToWideChar converted");
        check(WideCharToMultiByte(CP_ACP, 0, u"abc", 3, bytes, 3, nullptr, nullptr) == 0, "WideCharToMultiByte converted");
        check(GetACP() == 0, "GetACP chose a page");
        try {
            InitializeAnsiCodePage();
            check(false, "InitializeAnsiCodePage accepted the setting");
        } catch (const Exception& e) {
            const std::string start = std::string("TARNIX_CODEPAGE=\"") + c.setting + "\" names no supported code page.";
            // `rfind` from position 0 is a prefix test, so the message may go on after this
            // sentence.
            check(e.Message().rfind(start, 0) == 0, "InitializeAnsiCodePage lost its message");
        }
    } else {
        // This conversion is the first use, so it has to choose the page itself. `GetACP` is asked
        // only afterwards, to see which one was chosen.
        check(CodePageToUtf8(c.text) == c.utf8, "CodePageToUtf8 is wrong");
        check(GetACP() == c.page, "GetACP chose another page");
        check(Utf8ToCodePage(c.utf8) == c.text, "Utf8ToCodePage is wrong");
        check(MultiByteToWideChar(CP_ACP, 0, "abc", 3, units, 3) == 3, "MultiByteToWideChar failed");
    }
    std::exit(failed);
}

TEST(TextConversionDeathTest, FirstUseChoosesThePageAndNeverThrows) {
    // Each case re-runs this binary, so the active page starts unset.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first case pairs a bad setting with a usable locale and still expects no page: a setting
    // that is present is not passed over for the locale. The third shows a good setting winning
    // over a Greek locale, and the last the locale deciding alone.
    const FirstUse cases[] = {
        {"bad setting", "koi8-r", "ru_RU.UTF-8", 0, "", ""},
        {"bad number", "1249", nullptr, 0, "", ""},
        {"good setting", "cp1251", "el_GR.UTF-8", 1251, Bytes({0xEF}), Bytes({0xD0, 0xBF})},
        {"locale", nullptr, "el_GR.UTF-8", 1253, Bytes({0xE1}), Bytes({0xCE, 0xB1})},
    };
    for (const auto& c : cases) EXPECT_EXIT(ConvertOnFirstUse(c), testing::ExitedWithCode(0), "") << c.name;
}

}  // namespace
