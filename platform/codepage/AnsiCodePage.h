#pragma once

#include <string_view>

// The active ANSI code page. Linux has none, so the program chooses one of the supported Windows
// single-byte pages once at start: the command line's --codepage, then the setting
// TARNIX_CODEPAGE, then the locale's own charset, then the page Windows uses for the locale's
// language, then 1252.

// Stands for the active ANSI code page in the conversion calls.
inline constexpr unsigned CP_ACP = 0;

inline constexpr const char* kCodePageSetting = "TARNIX_CODEPAGE";
inline constexpr const char* kCodePageOption = "--codepage";

// The page a name gives: "1251", "cp1251", "CP1251" or "windows-1251" all give 1251.
// Returns 0 when the name gives no supported page.
unsigned ParseCodePageName(std::string_view name);

// The page Windows uses for a locale name such as "ru_RU.UTF-8", "be_BY.CP1251" or "C".
unsigned CodePageForLocale(std::string_view locale);

// The choice itself, from the setting's value and the locale name (either may be null or empty).
// Throws Exception when the setting is given but names no supported page.
unsigned ChooseAnsiCodePage(const char* setting, const char* locale);

// The page the command line names, which InitializeAnsiCodePage takes over the environment. The
// name is checked there, so that a bad one fails the start as a bad setting does.
void SetCommandLineCodePage(std::string_view name);

// Chooses the active page from the command line's page, else the environment (TARNIX_CODEPAGE;
// LC_ALL, LC_CTYPE, LANG), and returns it. Throws Exception for a bad name, leaving the active
// page as it was. The application calls this at start.
unsigned InitializeAnsiCodePage();

// The active page's number. When nothing has chosen one yet, chooses it from the environment as
// InitializeAnsiCodePage does, but never throws: a bad setting leaves no page and gives 0, and
// the conversions with CP_ACP then fail as they do for an unknown page.
unsigned GetACP();

// Makes a supported page the active one, whatever the environment says. Throws Exception for an
// unsupported number.
void SetAnsiCodePage(unsigned number);
