#pragma once

#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "AnsiText.h"

// Text in two formats: its Unicode text, which every program pastes, and its bytes in the
// active code page, unchanged, as text/plain;charset=windows-NNNN, for readers that take the
// clipboard as 8-bit text. For the clipboard, X11's primary selection and drags alike.
//
// It holds only the bytes, and renders a format when a reader asks for it, in our own code:
// should that fail (a 10 MB text's UTF-8 with no memory left for it), the reader gets nothing,
// the failure is reported once the reader has been answered, and the program goes on. Rendered
// in Qt's code, the failure would end Qt's event loop.
class TTextMimeData : public QMimeData {
    Q_OBJECT

public:
    // The bytes are shared, never changed: a field's text as it was at the copy.
    explicit TTextMimeData(std::shared_ptr<const std::string> ansiBytes);

    QStringList formats() const override;
    bool hasFormat(const QString& format) const override;

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    QVariant Render(const QString& format, QMetaType type) const;

    std::shared_ptr<const std::string> bytes_;
};

QMimeData* NewTextMimeData(std::shared_ptr<const std::string> ansiBytes);

// Puts text on the system clipboard (or the primary selection) in both formats.
void PutTextOnClipboard(std::shared_ptr<const std::string> ansiBytes, QClipboard::Mode mode = QClipboard::Clipboard);

// The text to paste from data offered: its Unicode text in the active page where it has text,
// with the marks of what the page lacked, else the bytes of the active page's own 8-bit
// format, else nothing.
std::optional<TAnsiText> AnsiTextOf(const QMimeData* data);

// Whether the data offers text AnsiTextOf can take, without converting any of it.
bool OffersText(const QMimeData* data);

// The name of the 8-bit format for the active code page.
QString AnsiClipboardFormat();

// The system clipboard as the program's commands use it.
class TClipboard {
public:
    // Takes back what this program put on the clipboard, so that no reader gets text the
    // program no longer holds; what another program put there stays. Never fails.
    void Clear() noexcept;
};

TClipboard* Clipboard();
