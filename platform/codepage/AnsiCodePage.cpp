#include "AnsiCodePage.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

#include "CodePageTable.h"
#include "Exception.h"

namespace {

std::atomic<unsigned> activeCodePage{0};
// Set once, before anything starts, when the command line names a page.
std::optional<std::string> commandLineCodePage;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string SupportedList() {
    std::string list;
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        if (!list.empty()) list += ", ";
        list += std::to_string(number);
    }
    return list;
}

// Windows' ANSI code page for a language, by its ISO 639 code and glibc's script modifier.
unsigned CodePageForLanguage(std::string_view language, std::string_view modifier) {
    struct Entry {
        std::string_view language;
        unsigned codePage;
    };
    static constexpr Entry kEntries[] = {
        {"ru", 1251}, {"uk", 1251}, {"be", 1251}, {"bg", 1251}, {"sr", 1251}, {"mk", 1251},
        {"kk", 1251}, {"tt", 1251}, {"ba", 1251}, {"ky", 1251}, {"mn", 1251}, {"tg", 1251},
        {"sah", 1251}, {"pl", 1250}, {"cs", 1250}, {"sk", 1250}, {"hu", 1250}, {"hr", 1250},
        {"sl", 1250}, {"ro", 1250}, {"sq", 1250}, {"bs", 1250}, {"tk", 1250}, {"el", 1253},
        {"tr", 1254}, {"az", 1254}, {"uz", 1254}, {"he", 1255}, {"yi", 1255}, {"ar", 1256},
        {"fa", 1256}, {"ur", 1256}, {"ug", 1256}, {"lt", 1257}, {"lv", 1257}, {"et", 1257},
        {"vi", 1258}, {"th", 874},
    };
    struct ScriptEntry {
        std::string_view language;
        std::string_view modifier;
        unsigned codePage;
    };
    // A language in a script other than the one its entry above is for.
    static constexpr ScriptEntry kScriptEntries[] = {
        {"sr", "latin", 1250},     // Central European, as Croatian
        {"uz", "cyrillic", 1251},
        {"az", "cyrillic", 1251},
        {"tt", "iqtelif", 1252},   // Latin; Windows has no such locale
    };
    for (const ScriptEntry& entry : kScriptEntries)
        if (entry.language == language && entry.modifier == modifier) return entry.codePage;
    for (const Entry& entry : kEntries)
        if (entry.language == language) return entry.codePage;
    return 1252;
}

// The locale variables in the order setlocale reads them for LC_CTYPE.
const char* LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return nullptr;
}

// The choice, or 0 when the setting is given but names no supported page.
unsigned ChooseOrNone(const char* setting, const char* locale) {
    if (setting && *setting) return ParseCodePageName(setting);
    return CodePageForLocale(locale ? locale : "");
}

// The one message for a name, from the setting or the command line, that gives no page.
[[noreturn]] void ThrowNoSuchPage(std::string_view source, std::string_view name) {
    throw Exception(QT_TRANSLATE_NOOP("Exception",
                                      "%1=\"%2\" names no supported code page. Supported: %3 (as 1251, cp1251 or windows-1251)."),
                    {std::string(source), std::string(name), SupportedList()});
}

}  // namespace

unsigned ParseCodePageName(std::string_view name) {
    if (StartsWithNoCase(name, "windows-"))
        name.remove_prefix(8);
    else if (StartsWithNoCase(name, "cp"))
        name.remove_prefix(2);
    // A page's number is its value: leading zeros are taken alike with every prefix or none.
    if (name.empty()) return 0;
    name.remove_prefix(std::min(name.find_first_not_of('0'), name.size() - 1));
    if (name.size() > 5) return 0;
    unsigned number = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + static_cast<unsigned>(c - '0');
    }
    return CodePageTable::Find(number) ? number : 0;
}

unsigned CodePageForLocale(std::string_view locale) {
    // language[_territory][.charset][@modifier]
    std::string_view modifier;
    if (auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at + 1);
        locale = locale.substr(0, at);
    }
    if (auto dot = locale.find('.'); dot != std::string_view::npos) {
        if (unsigned fromCharset = ParseCodePageName(locale.substr(dot + 1))) return fromCharset;
        locale = locale.substr(0, dot);
    }
    return CodePageForLanguage(locale.substr(0, locale.find('_')), modifier);
}

unsigned ChooseAnsiCodePage(const char* setting, const char* locale) {
    if (unsigned number = ChooseOrNone(setting, locale)) return number;
    ThrowNoSuchPage(kCodePageSetting, setting);
}

void SetCommandLineCodePage(std::string_view name) { commandLineCodePage = std::string(name); }

unsigned InitializeAnsiCodePage() {
    unsigned number = 0;
    if (commandLineCodePage) {
        // Given, even empty, it is what the user asked for: no fallback to the environment.
        number = ParseCodePageName(*commandLineCodePage);
        if (!number) ThrowNoSuchPage(kCodePageOption, *commandLineCodePage);
    } else {
        number = ChooseAnsiCodePage(std::getenv(kCodePageSetting), LocaleFromEnvironment());
    }
    activeCodePage.store(number);
    return number;
}

unsigned GetACP() {
    if (unsigned number = activeCodePage.load()) return number;
    // Chosen on first use when the application did not choose first. The conversions under it
    // must not throw, so a bad setting gives no page here; InitializeAnsiCodePage reports it.
    unsigned number = ChooseOrNone(std::getenv(kCodePageSetting), LocaleFromEnvironment());
    if (number) activeCodePage.store(number);
    return number;
}

void SetAnsiCodePage(unsigned number) {
    if (!CodePageTable::Find(number))
        throw Exception("Code page " + std::to_string(number) +
                        " is not supported. Supported: " + SupportedList() + ".");
    activeCodePage.store(number);
}
