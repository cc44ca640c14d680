// Screenshots of the window with short and 10 MB texts in three scripts, at the scale of the
// run (the scaling test runs this again at 2 and 1.5), kept beside the tests as artifacts.
#include <QDir>

#include "TextConversion.h"
#include "window/Form1Fixture.h"

namespace {

std::string Repeated(const std::string& text, std::size_t size) {
    std::string all;
    all.reserve(size + text.size());
    while (all.size() < size) all += text;
    all.resize(size);
    return all;
}

TEST_F(Form1Test, ScreenshotsOfScriptsShortAndLong) {
    const struct {
        unsigned codePage;
        const char* script;
        std::string text;
    } scripts[] = {
        {1251, "cyrillic", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! "},                       // Привет, мир!
        {1255, "hebrew", "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED "},                                // שלום עולם
        {874, "thai", "\xB7\xD5\xE8\xB9\xE9\xD3\xCA\xC7\xD1\xCA\xB4\xD5 "},                    // ที่น้ำสวัสดี
    };
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    for (const auto& s : scripts) {
        SetAnsiCodePage(s.codePage);
        for (const bool large : {false, true}) {
            const std::string text = large ? Repeated(s.text, 10'000'000) : s.text;
            form->Edit1->SetText(text);
            form->Edit4->SetText(CodePageToUtf8(text));
            form->Edit1->setFocus(Qt::OtherFocusReason);
            form->Edit1->end(false);
            const QString name = QStringLiteral("tarnix-%1-%2-%3x.png")
                                     .arg(QLatin1String(s.script), large ? QStringLiteral("10MB") : QStringLiteral("short"), scale);
            const QString path = QDir::current().filePath(name);
            EXPECT_TRUE(form->grab().save(path)) << path.toStdString();
            EXPECT_EQ(form->Edit3->Text().size(), text.size()) << name.toStdString();
        }
    }
}

}  // namespace
