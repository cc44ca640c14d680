/*
 * Carries text as Unicode and as active-page bytes in one QMimeData; writing, reading and the
 * check for text all take the 8-bit format's name from the same function, so they agree.
 */
#include "Clipboard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMimeData>

#include "AnsiText.h"

QString AnsiClipboardFormat() { return QStringLiteral("text/plain;charset=") + ActiveCodePageName(); }

QMimeData* NewTextMimeData(const QString& text, const std::string& ansiBytes) {
    // Ownership passes to the caller; setMimeData takes it over from there.
    auto* data = new QMimeData;
    data->setText(text);
    // The size is passed along, so bytes after a zero byte are kept.
    data->setData(AnsiClipboardFormat(), QByteArray(ansiBytes.data(), static_cast<qsizetype>(ansiBytes.size())));
    return data;
}

void PutTextOnClipboard(const QString& text, const std::string& ansiBytes, QClipboard::Mode mode) {
    QGuiApplication::clipboard()->setMimeData(NewTextMimeData(text, ansiBytes), mode);
}

std::optional<std::string> AnsiBytesOf(const QMimeData* data) {
    if (!data) return std::nullopt;
    if (data->hasText()) return ToAnsi(data->text());
    const QString format = AnsiClipboardFormat();
    if (data->hasFormat(format)) {
        const QByteArray bytes = data->data(format);
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return std::nullopt;
}

bool OffersText(const QMimeData* data) { return data && (data->hasText() || data->hasFormat(AnsiClipboardFormat())); }
