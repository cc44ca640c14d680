#include <QDir>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <string>

#include "window/Form1Fixture.h"

namespace {

// A dark theme whose roles all differ, so a control drawn with the wrong role shows.
QPalette DarkPalette() {
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x44));
    dark.setColor(QPalette::Base, QColor(0x1a, 0x1a, 0x1a));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xe0));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe8, 0xf0));
    dark.setColor(QPalette::Text, QColor(0xe8, 0xf0, 0xe8));
    return dark;
}

// As #rrggbb, so that a failure shows which colour it got.
std::string Name(const QColor& color) { return color.name().toStdString(); }

int Lightness(QRgb pixel) { return qGray(pixel); }

// The lightest pixel the widget draws: on a dark theme, its text.
int LightestPixel(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) lightest = std::max(lightest, Lightness(image.pixel(x, y)));
    return lightest;
}

// The window under a theme that changes while it runs; the theme it started with comes back
// after each test, whatever the test saw.
class ThemeTest : public Form1Test {
protected:
    void SetUp() override {
        light = QApplication::palette();
        Form1Test::SetUp();
    }
    void TearDown() override { SwitchTo(light); }

    static void SwitchTo(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

    // The colours each control takes from the theme: the form's face, the labels' text, the
    // fields' background and text.
    void ExpectColoursOf(const QPalette& theme, const char* which) {
        const QColor face = theme.color(QPalette::Button);
        EXPECT_EQ(Name(form->palette().color(form->backgroundRole())), Name(face)) << which << ": the form's face";
        EXPECT_TRUE(form->autoFillBackground());
        const QPoint surface(140, 60);  // between the two buttons, on no control
        ASSERT_EQ(form->childAt(surface), nullptr);
        EXPECT_EQ(Name(form->grab().toImage().pixel(surface)), Name(face)) << which << ": the form as drawn";
        for (TLabel* label : {form->Label1, form->Label2, form->Label3})
            EXPECT_EQ(Name(label->palette().color(label->foregroundRole())), Name(theme.color(QPalette::WindowText)))
                << which << ": " << label->objectName().toStdString();
        for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
            EXPECT_EQ(Name(field->palette().color(QPalette::Base)), Name(theme.color(QPalette::Base)))
                << which << ": " << field->objectName().toStdString();
            EXPECT_EQ(Name(field->palette().color(QPalette::Text)), Name(theme.color(QPalette::Text)))
                << which << ": " << field->objectName().toStdString();
        }
    }

    QPalette light;
};

TEST_F(ThemeTest, ControlsFollowTheThemeWhileTheWindowRuns) {
    QTest::keyClicks(form->Edit1, QStringLiteral("Theme"));
    ASSERT_FALSE(form->Edit2->text().isEmpty());
    ExpectColoursOf(light, "light");

    const QPalette dark = DarkPalette();
    SwitchTo(dark);
    ExpectColoursOf(dark, "dark");
    // Light text on the dark theme, where pinned colours leave it black.
    const int middle = (Lightness(dark.color(QPalette::Window).rgb()) + Lightness(dark.color(QPalette::WindowText).rgb())) / 2;
    EXPECT_GT(LightestPixel(form->Label1), middle) << "a label's text as drawn";
    EXPECT_GT(LightestPixel(form->Edit2), middle) << "a field's text as drawn";
    const QString screenshot = QDir::current().filePath(QStringLiteral("tarnix-window-dark.png"));
    EXPECT_TRUE(form->grab().save(screenshot)) << screenshot.toStdString();

    SwitchTo(light);
    ExpectColoursOf(light, "light again");
}

}  // namespace
