// What the program puts on the clipboard holds the bytes alone and renders each format when a
// reader asks: every format must be what Qt's own mime data made of the same text.
#include <gtest/gtest.h>

#include <QMimeData>
#include <memory>
#include <string>

#include "AnsiCodePage.h"
#include "AnsiText.h"
#include "Clipboard.h"
#include "CodePageTable.h"
#include "window/GuiTestSupport.h"

namespace {

TEST(TextMimeData, RendersEveryFormatOfEveryByteOnEveryPageAsQtWould) {
    std::string bytes;
    for (unsigned byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    for (unsigned number : CodePageTable::SupportedNumbers()) {
        SetAnsiCodePage(number);
        const std::unique_ptr<QMimeData> data(NewTextMimeData(std::make_shared<const std::string>(bytes)));
        const QString text = FromAnsi(bytes);
        const QString ansi = QStringLiteral("text/plain;charset=windows-%1").arg(number);
        EXPECT_EQ(data->formats(), QStringList({"text/plain", "text/plain;charset=utf-8", ansi})) << number;
        EXPECT_TRUE(data->hasText()) << number;
        EXPECT_EQ(data->text(), text) << number;
        EXPECT_EQ(data->data("text/plain"), text.toUtf8()) << number;
        EXPECT_EQ(data->data("text/plain;charset=utf-8"), text.toUtf8()) << number;
        EXPECT_EQ(Bytes(data->data(ansi)), bytes) << number;
        // Nothing under any other name, nor under another page's.
        EXPECT_TRUE(data->data("text/html").isEmpty()) << number;
        EXPECT_TRUE(data->data(number == 1251 ? "text/plain;charset=windows-1252" : "text/plain;charset=windows-1251").isEmpty())
            << number;
        EXPECT_FALSE(data->hasHtml()) << number;
        EXPECT_FALSE(data->hasUrls()) << number;
    }
    SetAnsiCodePage(1251);
}

}  // namespace
