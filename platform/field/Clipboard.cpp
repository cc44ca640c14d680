#include "Clipboard.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <exception>
#include <utility>

#include "AnsiText.h"
#include "Guard.h"
#include "TextConversion.h"

namespace {

constexpr QLatin1String kPlainText("text/plain");
constexpr QLatin1String kUtf8Text("text/plain;charset=utf-8");

QByteArray ByteArrayOf(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Reported from the event loop, after the reader has had its answer: a box shown inside Qt's
// handling of the request would keep the reader waiting for as long as the box is up.
void ReportLater(std::exception_ptr error) noexcept {
    // Past the loop's end (a clipboard manager reading at exit) there is nobody left to tell.
    QCoreApplication* loop = QCoreApplication::instance();
    if (!loop || QCoreApplication::closingDown()) return;
    try {
        QMetaObject::invokeMethod(loop, [error] { ReportEscapedException(error); },
                                  Qt::QueuedConnection);
    } catch (...) {
        // Not even the report fits: the reader's empty answer is all that is left of it.
    }
}

}  // namespace

TTextMimeData::TTextMimeData(std::shared_ptr<const std::string> ansiBytes) : bytes_(std::move(ansiBytes)) {}

// The Unicode text under both of its names, for readers that ask for its charset by name.
QStringList TTextMimeData::formats() const { return {QString(kPlainText), QString(kUtf8Text), AnsiClipboardFormat()}; }

bool TTextMimeData::hasFormat(const QString& format) const {
    return format == kPlainText || format == kUtf8Text || format == AnsiClipboardFormat();
}

QVariant TTextMimeData::retrieveData(const QString& format, QMetaType type) const {
    try {
        return Render(format, type);
    } catch (...) {
        ReportLater(std::current_exception());
        return QVariant();
    }
}

// Exactly the type asked for, so that Qt converts nothing of its own on the way.
QVariant TTextMimeData::Render(const QString& format, QMetaType type) const {
    const bool text = format == kPlainText || format == kUtf8Text;
    if (type.id() == QMetaType::QString && text) return FromAnsi(*bytes_);
    if (type.id() != QMetaType::QByteArray) return QVariant();
    if (text) return ByteArrayOf(CodePageToUtf8(*bytes_));
    if (format == AnsiClipboardFormat()) return ByteArrayOf(*bytes_);
    return QVariant();
}

QString AnsiClipboardFormat() { return QStringLiteral("text/plain;charset=") + ActiveCodePageName(); }

QMimeData* NewTextMimeData(std::shared_ptr<const std::string> ansiBytes) { return new TTextMimeData(std::move(ansiBytes)); }

void PutTextOnClipboard(std::shared_ptr<const std::string> ansiBytes, QClipboard::Mode mode) {
    QGuiApplication::clipboard()->setMimeData(NewTextMimeData(std::move(ansiBytes)), mode);
}

std::optional<TAnsiText> AnsiTextOf(const QMimeData* data) {
    if (!data) return std::nullopt;
    // Some programs offer their text under its charset's name alone.
    if (data->hasText() || data->hasFormat(kUtf8Text)) return ToAnsiText(data->text());
    const QString format = AnsiClipboardFormat();
    if (data->hasFormat(format)) {
        const QByteArray bytes = data->data(format);
        return TAnsiText{std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), {}};
    }
    return std::nullopt;
}

bool OffersText(const QMimeData* data) {
    return data && (data->hasText() || data->hasFormat(kUtf8Text) || data->hasFormat(AnsiClipboardFormat()));
}

void TClipboard::Clear() noexcept {
    try {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (qobject_cast<const TTextMimeData*>(clipboard->mimeData(QClipboard::Clipboard)))
            clipboard->clear(QClipboard::Clipboard);
    } catch (...) {
        // Giving the clipboard up allocates nothing of ours; should Qt fail there, it stays.
    }
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
