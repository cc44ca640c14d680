#include "AnsiCodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Exception.h"

namespace {

TEST(ParseCodePageName, AcceptsTheUsualSpellings) {
    struct Case {
        const char* name;
        unsigned number;
    };
    const Case cases[] = {
        {"1251", 1251}, {"cp1251", 1251}, {"CP1251", 1251}, {"windows-1251", 1251},
        {"Windows-1252", 1252}, {"874", 874}, {"cp874", 874}, {"WINDOWS-1258", 1258},
        {"", 0}, {"cp", 0}, {"windows-", 0}, {"1249", 0}, {"437", 0}, {"utf-8", 0},
        {"1251 ", 0}, {"cp-1251", 0}, {"windows1251", 0}, {"-1251", 0}, {"99999999999", 0},
        // Leading zeros, once taken after a prefix and refused without one: the same rule everywhere.
        {"001251", 1251}, {"windows-01251", 1251}, {"cp000874", 874}, {"0000000001252", 1252},
        {"0", 0}, {"cp000", 0}, {"0001249", 0}, {"00099999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCodePageName(c.name), c.number) << '"' << c.name << '"';
}

TEST(ChooseAnsiCodePage, SettingThenCharsetThenLanguageThen1252) {
    struct Case {
        const char* setting;
        const char* locale;
        unsigned number;
    };
    const Case cases[] = {
        {"1250", "ru_RU.CP1251", 1250},    // the setting wins
        {"windows-1253", nullptr, 1253},
        {"", "ru_RU.UTF-8", 1251},         // an empty setting is no setting
        {nullptr, "de_DE.CP1251", 1251},   // the locale's own charset wins over its language
        {nullptr, "be_BY.cp1251", 1251},
        {nullptr, "ru_RU.UTF-8", 1251},
        {nullptr, "uk_UA.UTF-8", 1251},
        {nullptr, "pl_PL.UTF-8", 1250},
        {nullptr, "cs_CZ", 1250},
        {nullptr, "el_GR.UTF-8", 1253},
        {nullptr, "tr_TR.UTF-8", 1254},
        {nullptr, "he_IL.UTF-8", 1255},
        {nullptr, "ar_EG.UTF-8", 1256},
        {nullptr, "fa_IR", 1256},
        {nullptr, "lt_LT.UTF-8", 1257},
        {nullptr, "vi_VN", 1258},
        {nullptr, "th_TH.UTF-8", 874},
        {nullptr, "sr_RS", 1251},
        {nullptr, "sr_RS@latin", 1250},
        {nullptr, "ru", 1251},
        {nullptr, "en_US.UTF-8", 1252},
        {nullptr, "de_DE.ISO-8859-1@euro", 1252},
        {nullptr, "ja_JP.UTF-8", 1252},
        {nullptr, "C", 1252},
        {nullptr, "C.UTF-8", 1252},
        {nullptr, "POSIX", 1252},
        {nullptr, "", 1252},
        {nullptr, nullptr, 1252},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseAnsiCodePage(c.setting, c.locale), c.number)
            << (c.setting ? c.setting : "(none)") << " / " << (c.locale ? c.locale : "(none)");
}

TEST(CodePageForLocale, IsThePageWindowsGivesTheLocale) {
    // Each page is the locale's LOCALE_IDEFAULTANSICODEPAGE as Microsoft publishes it: the table
    // "Locale Identifier Constants and Strings" (MSDN ms776260) and the ANSI code page column of
    // .NET's culture data (dotnet/runtime, System/Globalization/IcuLocaleData.cs). The Windows
    // locale each glibc name stands for is in the comment.
    struct Case {
        const char* locale;
        unsigned number;
    };
    const Case cases[] = {
        {"tt_RU.UTF-8", 1251},           // tt-RU
        {"ba_RU.UTF-8", 1251},           // ba-RU
        {"ky_KG.UTF-8", 1251},           // ky-KG
        {"mn_MN.UTF-8", 1251},           // mn-MN, Cyrillic
        {"tg_TJ.UTF-8", 1251},           // tg-Cyrl-TJ
        {"sah_RU.UTF-8", 1251},          // sah-RU
        {"uz_UZ.UTF-8@cyrillic", 1251},  // uz-Cyrl-UZ
        {"uz_UZ@cyrillic", 1251},
        {"az_AZ.UTF-8@cyrillic", 1251},  // az-Cyrl-AZ
        {"uz_UZ.UTF-8", 1254},           // uz-Latn-UZ
        {"uz_UZ", 1254},
        {"az_AZ.UTF-8", 1254},           // az-Latn-AZ
        {"tk_TM.UTF-8", 1250},           // tk-TM
        {"ug_CN.UTF-8", 1256},           // ug-CN
        {"ru_RU.UTF-8", 1251},           // ru-RU
        {"uk_UA.UTF-8", 1251},           // uk-UA
        {"be_BY.UTF-8", 1251},           // be-BY
        {"bg_BG.UTF-8", 1251},           // bg-BG
        {"mk_MK.UTF-8", 1251},           // mk-MK
        {"sr_RS.UTF-8", 1251},           // sr-Cyrl-RS
        {"sr_RS.UTF-8@latin", 1250},     // sr-Latn-RS
        {"bs_BA.UTF-8", 1250},           // bs-Latn-BA
        {"hr_HR.UTF-8", 1250},           // hr-HR
        {"pl_PL.UTF-8", 1250},           // pl-PL
        {"hu_HU.UTF-8", 1250},           // hu-HU
        {"ro_RO.UTF-8", 1250},           // ro-RO
        {"el_GR.UTF-8", 1253},           // el-GR
        {"tr_TR.UTF-8", 1254},           // tr-TR
        {"he_IL.UTF-8", 1255},           // he-IL
        {"ar_SA.UTF-8", 1256},           // ar-SA
        {"fa_IR.UTF-8", 1256},           // fa-IR
        {"ur_PK.UTF-8", 1256},           // ur-PK
        {"et_EE.UTF-8", 1257},           // et-EE
        {"lv_LV.UTF-8", 1257},           // lv-LV
        {"vi_VN.UTF-8", 1258},           // vi-VN
        {"th_TH.UTF-8", 874},            // th-TH
        {"de_DE.UTF-8", 1252},           // de-DE
        {"fr_FR.UTF-8@euro", 1252},      // fr-FR
        // No Windows locale writes Tatar in Latin script: like any Latin-script language, 1252.
        {"tt_RU.UTF-8@iqtelif", 1252},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePageForLocale(c.locale), c.number) << c.locale;
}

TEST(ChooseAnsiCodePage, BadSettingIsAnErrorNamingValueAndChoices) {
    for (const char* bad : {"1249", "utf-8", "koi8-r", "cp 1251", "65001"}) {
        try {
            ChooseAnsiCodePage(bad, "ru_RU.UTF-8");
            ADD_FAILURE() << bad << " was accepted";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(std::string("\"") + bad + "\""), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("TARNIX_CODEPAGE"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258"), std::string::npos) << e.Message();
        }
    }
}

TEST(InitializeAnsiCodePage, ReadsTheSettingAndTheLocaleVariables) {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::setenv("LANG", "el_GR.UTF-8", 1);
    ::unsetenv(kCodePageSetting);
    EXPECT_EQ(InitializeAnsiCodePage(), 1253u);
    EXPECT_EQ(GetACP(), 1253u);

    ::setenv("LC_CTYPE", "pl_PL.UTF-8", 1);  // LC_CTYPE before LANG
    EXPECT_EQ(InitializeAnsiCodePage(), 1250u);
    ::setenv("LC_ALL", "tr_TR.UTF-8", 1);  // LC_ALL before both
    EXPECT_EQ(InitializeAnsiCodePage(), 1254u);
    ::setenv(kCodePageSetting, "cp1257", 1);  // the setting before all
    EXPECT_EQ(InitializeAnsiCodePage(), 1257u);

    ::setenv(kCodePageSetting, "cp9999", 1);
    EXPECT_THROW(InitializeAnsiCodePage(), Exception);
    EXPECT_EQ(GetACP(), 1257u) << "a bad setting leaves the active page alone";
    ::unsetenv(kCodePageSetting);
}

TEST(SetAnsiCodePage, RefusesUnsupportedPages) {
    SetAnsiCodePage(1255);
    EXPECT_EQ(GetACP(), 1255u);
    EXPECT_THROW(SetAnsiCodePage(0), Exception);
    EXPECT_THROW(SetAnsiCodePage(65001), Exception);
    EXPECT_EQ(GetACP(), 1255u);
}

}  // namespace
