#pragma once

#include <QClipboard>
#include <QString>
#include <optional>
#include <string>

class QMimeData;

// Text in two formats: its Unicode text, which every program pastes, and its bytes in the
// active code page, unchanged, as text/plain;charset=windows-NNNN, for readers that take the
// clipboard as 8-bit text. For the clipboard, X11's primary selection and drags alike.
QMimeData* NewTextMimeData(const QString& text, const std::string& ansiBytes);

// Puts text on the system clipboard (or the primary selection) in both formats.
void PutTextOnClipboard(const QString& text, const std::string& ansiBytes,
                        QClipboard::Mode mode = QClipboard::Clipboard);

// The bytes to paste from data offered: its Unicode text in the active page where it has text,
// else the bytes of the active page's own 8-bit format, else nothing.
std::optional<std::string> AnsiBytesOf(const QMimeData* data);

// Whether the data offers text AnsiBytesOf can take, without converting any of it.
bool OffersText(const QMimeData* data);

// The name of the 8-bit format for the active code page.
QString AnsiClipboardFormat();
