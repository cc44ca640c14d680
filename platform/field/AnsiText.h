#pragma once

#include <QString>
#include <string>
#include <string_view>

// Qt's Unicode strings and the byte strings of the active ANSI code page, through the system
// conversions, as an ANSI program's controls convert their text.

// Characters the page lacks become its default character.
std::string ToAnsi(const QString& text);

QString FromAnsi(std::string_view bytes);

// The active page's name as text formats and users know it, such as windows-1251.
QString ActiveCodePageName();
