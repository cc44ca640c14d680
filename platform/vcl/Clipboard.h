#pragma once

#include <QString>
#include <string>

// Puts text on the system clipboard in two formats: its Unicode text, which every program
// pastes, and its bytes in the active code page, unchanged, as text/plain;charset=windows-NNNN,
// for readers that take the clipboard as 8-bit text.
void PutTextOnClipboard(const QString& text, const std::string& ansiBytes);

// The name of the 8-bit format for the active code page.
QString AnsiClipboardFormat();
