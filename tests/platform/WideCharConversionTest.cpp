/*
 * Pins down how the two conversion calls report their results: the count of units or bytes
 * written, the size needed when the capacity is 0, and 0 for a refused call. The other tests pass
 * the page by number; the last sets the active page and reaches it through CP_ACP, leaving 1252
 * active for whatever runs after it in the process.
 */
#include "WideCharConversion.h"

#include <gtest/gtest.h>

namespace {

TEST(MultiByteToWideChar, ConvertsWholeInputsOrFails) {
    const char source[] = "a\xEF";  // 'a' and Cyrillic pe in 1251
    char16_t dest[4] = {u'#', u'#', u'#', u'#'};
    EXPECT_EQ(MultiByteToWideChar(1251, 0, source, 2, dest, 4), 2);
    EXPECT_EQ(dest[0], u'a');
    EXPECT_EQ(dest[1], u'\u043F');
    EXPECT_EQ(dest[2], u'#') << "nothing is zero-terminated";

    struct Failure {
        const char* name;
        unsigned codePage;
        unsigned long flags;
        const char* source;
        int length;
        char16_t* dest;
        int capacity;
    };
    // Each row changes one argument of the valid call above, so the 0 can come only from that
    // argument. A length of -1 is refused here, where the Windows function of this name takes it
    // to mean zero-terminated text.
    const Failure failures[] = {
        {"unknown page", 437, 0, source, 2, dest, 4},
        {"UTF-8 is not a single-byte page", 65001, 0, source, 2, dest, 4},
        {"flags", 1251, 1, source, 2, dest, 4},
        {"absent source", 1251, 0, nullptr, 2, dest, 4},
        {"empty source", 1251, 0, source, 0, dest, 4},
        {"negative length", 1251, 0, source, -1, dest, 4},
        {"destination one short", 1251, 0, source, 2, dest, 1},
        {"absent destination", 1251, 0, source, 2, nullptr, 4},
        {"negative capacity", 1251, 0, source, 2, dest, -4},
    };
    for (const auto& f : failures)
        EXPECT_EQ(MultiByteToWideChar(f.codePage, f.flags, f.source, f.length, f.dest, f.capacity), 0) << f.name;
    EXPECT_EQ(MultiByteToWideChar(1251, 0, source, 2, nullptr, 0), 2) << "capacity 0 asks for the size";
}

TEST(WideCharToMultiByte, ReplacesUnmappedUnitsAndSaysSo) {
    const char16_t source[] = u"a\u043F\u00E9";
    char dest[4] = {'#', '#', '#', '#'};
    bool usedDefault = false;
    EXPECT_EQ(WideCharToMultiByte(1251, 0, source, 3, dest, 4, nullptr, &usedDefault), 3);
    EXPECT_EQ(std::string(dest, 4), "a\xEF?#");
    EXPECT_TRUE(usedDefault);

    // The flag is still true from the call before, so this shows that a call without replacements
    // writes false. Length 2 leaves out U+00E9, the unit 1251 lacks.
    EXPECT_EQ(WideCharToMultiByte(1251, 0, source, 2, dest, 4, nullptr, &usedDefault), 2);
    EXPECT_FALSE(usedDefault);

    const char star = '*';
    EXPECT_EQ(WideCharToMultiByte(1252, 0, source, 3, dest, 4, &star, nullptr), 3);
    EXPECT_EQ(std::string(dest, 3), "a*\xE9");

    // Cleared first, so the size query itself must find that 1252 has no byte for U+043F.
    usedDefault = false;
    EXPECT_EQ(WideCharToMultiByte(1252, 0, source, 3, nullptr, 0, nullptr, &usedDefault), 3) << "capacity 0 asks for the size";
    EXPECT_TRUE(usedDefault);

    EXPECT_EQ(WideCharToMultiByte(1251, 2, source, 3, dest, 4, nullptr, nullptr), 0) << "flags";
    EXPECT_EQ(WideCharToMultiByte(1200, 0, source, 3, dest, 4, nullptr, nullptr), 0) << "unknown page";
    EXPECT_EQ(WideCharToMultiByte(1251, 0, source, 3, dest, 2, nullptr, nullptr), 0) << "destination too small";
    EXPECT_EQ(WideCharToMultiByte(1251, 0, nullptr, 3, dest, 4, nullptr, nullptr), 0) << "absent source";
    EXPECT_EQ(WideCharToMultiByte(1251, 0, source, -3, dest, 4, nullptr, nullptr), 0) << "negative length";
}

TEST(WideCharConversion, EveryPageRoundTripsAllBytesAndReplacesTheRest) {
    char bytes[256];
    for (int b = 0; b < 256; ++b) bytes[b] = static_cast<char>(b);
    std::u16string everyUnit(65536, u'\0');
    for (unsigned u = 0; u <= 0xFFFF; ++u) everyUnit[u] = static_cast<char16_t>(u);

    for (unsigned codePage : {874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u}) {
        char16_t units[256];
        char back[256];
        bool usedDefault = true;
        ASSERT_EQ(MultiByteToWideChar(codePage, 0, bytes, 256, units, 256), 256);
        ASSERT_EQ(WideCharToMultiByte(codePage, 0, units, 256, back, 256, nullptr, &usedDefault), 256);
        EXPECT_EQ(std::string(back, 256), std::string(bytes, 256)) << codePage;
        EXPECT_FALSE(usedDefault) << codePage;

        // Of all 65536 units exactly the 256 of the table have a byte; the rest give '?'.
        std::string all(65536, '\0');
        // The units stand in ascending order, so 0xDBFF is followed by 0xDC00, a valid surrogate
        // pair. The expected 65536 holds only if each unit becomes a byte of its own, which also
        // lets all[u] be read as the answer for unit u.
        ASSERT_EQ(WideCharToMultiByte(codePage, 0, everyUnit.data(), 65536, all.data(), 65536, nullptr, &usedDefault), 65536);
        int mapped = 0;
        for (unsigned u = 0; u <= 0xFFFF; ++u) {
            // The view is given its length because U+0000 is itself a table unit and would end a
            // zero-terminated one.
            const bool isTableUnit = std::u16string_view(units, 256).find(static_cast<char16_t>(u)) != std::u16string_view::npos;
            mapped += isTableUnit;
            if (!isTableUnit) {
                ASSERT_EQ(all[u], '?') << codePage << " unit " << u;
            }
        }
        EXPECT_EQ(mapped, 256) << codePage;
        EXPECT_TRUE(usedDefault);
    }
}

TEST(WideCharConversion, ActivePageStandsForCpAcp) {
    char16_t unit;
    SetAnsiCodePage(1251);
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xEF", 1, &unit, 1), 1);
    EXPECT_EQ(unit, u'\u043F');
    SetAnsiCodePage(1252);
    // Same byte, other page: CP_ACP is resolved at each call, not once.
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xEF", 1, &unit, 1), 1);
    EXPECT_EQ(unit, u'\u00EF');
}

}  // namespace
