#include "Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "AnsiText.h"

QString AnsiClipboardFormat() { return QStringLiteral("text/plain;charset=") + ActiveCodePageName(); }

void PutTextOnClipboard(const QString& text, const std::string& ansiBytes) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(AnsiClipboardFormat(), QByteArray(ansiBytes.data(), static_cast<qsizetype>(ansiBytes.size())));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
