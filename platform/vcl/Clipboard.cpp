#include "Clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "AnsiCodePage.h"

QString AnsiClipboardFormat() { return QStringLiteral("text/plain;charset=windows-%1").arg(GetACP()); }

void PutTextOnClipboard(const QString& text, const std::string& ansiBytes) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(AnsiClipboardFormat(), QByteArray(ansiBytes.data(), static_cast<qsizetype>(ansiBytes.size())));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
