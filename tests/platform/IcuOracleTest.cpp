// Our tables against an independent implementation: ICU's converter of the same name, byte by
// byte, for every supported page.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CodePageTable.h"

namespace {

// U+FFFF is a noncharacter, so it stands apart from the units a page really maps to.
constexpr char16_t kUnmapped = 0xFFFF;  // ICU has no mapping for the byte

// Page and byte together are the key that IsKnown matches; the reason is only printed, when
// KnownDifferencesStillDiffer fails for the entry.
struct KnownDifference {
    unsigned codePage;
    int byte;
    const char* reason;
};

// Bytes where ICU is known to disagree with the published Windows table, which we follow.
// Windows maps its undefined bytes to Private Use units; ICU leaves most of them unmapped.
const std::vector<KnownDifference> kKnownDifferences = {
    {1253, 0xAA, "undefined on Windows (U+F8F9); ICU's table gives U+00AA"},
    {1253, 0xD2, "undefined on Windows (U+F8FA); unmapped in ICU"},
    {1253, 0xFF, "undefined on Windows (U+F8FB); unmapped in ICU"},
    {1255, 0xCA, "U+05BA, which Windows added to the page later; unmapped in ICU"},
    {1255, 0xD9, "undefined on Windows (U+F88D); unmapped in ICU"},
    {1255, 0xDA, "undefined on Windows (U+F88E); unmapped in ICU"},
    {1255, 0xDB, "undefined on Windows (U+F88F); unmapped in ICU"},
    {1255, 0xDC, "undefined on Windows (U+F890); unmapped in ICU"},
    {1255, 0xDD, "undefined on Windows (U+F891); unmapped in ICU"},
    {1255, 0xDE, "undefined on Windows (U+F892); unmapped in ICU"},
    {1255, 0xDF, "undefined on Windows (U+F893); unmapped in ICU"},
    {1255, 0xFB, "undefined on Windows (U+F894); unmapped in ICU"},
    {1255, 0xFC, "undefined on Windows (U+F895); unmapped in ICU"},
    {1255, 0xFF, "undefined on Windows (U+F896); unmapped in ICU"},
    {1257, 0xA1, "undefined on Windows (U+F8FC); unmapped in ICU"},
    {1257, 0xA5, "undefined on Windows (U+F8FD); unmapped in ICU"},
};

// A byte is excused on its own page only: 0xFF is listed for 1253 and 1255, so in 1257 it is still
// compared.
bool IsKnown(unsigned codePage, int byte) {
    for (const auto& known : kKnownDifferences)
        if (known.codePage == codePage && known.byte == byte) return true;
    return false;
}

// Converts one byte on its own and returns its unit, or kUnmapped when ICU reports an error or
// gives anything but a single unit. The converter needs the stop callback set first: with ICU's
// default one an unmapped byte would come back as U+FFFD instead of an error.
char16_t IcuUnit(UConverter* converter, int byte) {
    ucnv_reset(converter);
    const char source = static_cast<char>(byte);
    UChar dest[4];
    // Fresh for each byte, since ICU functions return at once when handed a status that already
    // holds a failure.
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(converter, dest, 4, &source, 1, &status);
    if (U_FAILURE(status) || length != 1) return kUnmapped;
    return dest[0];
}

TEST(IcuOracle, TablesAgreeWithIcuForEveryByte) {
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        const std::string name = "windows-" + std::to_string(number);
        UErrorCode status = U_ZERO_ERROR;
        // The deleter closes the converter on every way out, including the return that a failed
        // ASSERT makes.
        std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(name.c_str(), &status), &ucnv_close);
        ASSERT_TRUE(U_SUCCESS(status)) << name << ": " << u_errorName(status);
        // Report unmapped bytes as errors instead of substituting them.
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);

        const CodePageTable& table = *CodePageTable::Find(number);
        // Gathered over all 256 bytes, so one failure lists every byte of the page that differs.
        std::string disagreements;
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t ours = table.ToUnicode(static_cast<unsigned char>(byte));
            const char16_t icu = IcuUnit(converter.get(), byte);
            // A listed byte passes whatever ICU gives for it; KnownDifferencesStillDiffer checks
            // that the entry is still needed.
            if (ours == icu || IsKnown(number, byte)) continue;
            char line[80];
            if (icu == kUnmapped)
                std::snprintf(line, sizeof line, "\n  byte %02X: ours U+%04X, ICU unmapped", byte, unsigned{ours});
            else
                std::snprintf(line, sizeof line, "\n  byte %02X: ours U+%04X, ICU U+%04X", byte, unsigned{ours}, unsigned{icu});
            disagreements += line;
        }
        EXPECT_TRUE(disagreements.empty()) << name << " (ICU " << ucnv_getName(converter.get(), &status) << "):" << disagreements;
    }
}

TEST(IcuOracle, KnownDifferencesStillDiffer) {
    // A listed difference that ICU no longer shows should leave the list.
    for (const auto& known : kKnownDifferences) {
        const std::string name = "windows-" + std::to_string(known.codePage);
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open(name.c_str(), &status), &ucnv_close);
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        const char16_t ours = CodePageTable::Find(known.codePage)->ToUnicode(static_cast<unsigned char>(known.byte));
        // Only inequality counts. For 1253 and 0xD2 IcuUnit gives 0xFFFF against our U+F8FA and
        // the entry stays; once ICU mapped that byte to U+F8FA too, this would fail.
        EXPECT_NE(IcuUnit(converter.get(), known.byte), ours) << name << " byte " << known.byte << ": " << known.reason;
    }
}

}  // namespace
