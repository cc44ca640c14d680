#include "AnsiText.h"

#include <algorithm>

#include "AnsiCodePage.h"
#include "WideCharConversion.h"

namespace {

// The system conversions count in int; a single-byte page can be cut anywhere.
constexpr qsizetype kPiece = qsizetype{1} << 29;

}  // namespace

std::string ToAnsi(const QString& text) {
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype done = 0; done < text.size();) {
        const int count = static_cast<int>(std::min(kPiece, text.size() - done));
        WideCharToMultiByte(CP_ACP, 0, units + done, count, bytes.data() + done, count, nullptr, nullptr);
        done += count;
    }
    return bytes;
}

QString FromAnsi(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t done = 0; done < bytes.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(kPiece, bytes.size() - done));
        MultiByteToWideChar(CP_ACP, 0, bytes.data() + done, count, units + done, count);
        done += static_cast<std::size_t>(count);
    }
    return text;
}

QString ActiveCodePageName() { return QStringLiteral("windows-%1").arg(GetACP()); }
