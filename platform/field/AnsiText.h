#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "TextMarks.h"

// Qt's Unicode strings and the byte strings of the active ANSI code page, through the system
// conversions, as an ANSI program's controls convert their text.

// A text in the page's bytes, with the marks of the characters the page lacked.
struct TAnsiText {
    std::string bytes;
    TTextMarks lacked;
};

// Characters the page lacks become its default character, each marked with what it was; a
// character the page can write as a base letter and its combining marks is written so.
TAnsiText ToAnsiText(const QString& text);

// What a tooltip says of the character at `position` of a mark: what it was, and that the page
// lacks it.
QString LackedNote(const TTextMark& mark, std::size_t position);

QString FromAnsi(std::string_view bytes);

// The active page's name as text formats and users know it, such as windows-1251.
QString ActiveCodePageName();
