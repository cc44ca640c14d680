// The title bar a form draws itself where the Wayland compositor draws none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <memory>

#include "AnsiCodePage.h"
#include "CompositorDecorations.h"
#include "TitleBar.h"
#include "Unit1.h"

namespace {

constexpr const char* kCaption =
    "Tarnix  v1.3                                                                             by Zelk";

std::unique_ptr<TForm1> ShownForm(bool ownTitleBar, TBorderIcons icons = biSystemMenu) {
    SetAnsiCodePage(1251);
    auto form = std::make_unique<TForm1>(nullptr);
    form->setBorderIcons(icons);
    if (ownTitleBar) form->AddOwnTitleBar();
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

// Where the style puts a title-bar button when it is asked to draw all of them.
QPoint ButtonCentre(TTitleBar* bar, QStyle::SubControl button) {
    QStyleOptionTitleBar option;
    option.initFrom(bar);
    option.rect = bar->rect();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    return bar->style()->subControlRect(QStyle::CC_TitleBar, &option, button, bar).center();
}

}  // namespace

TEST(OwnTitleBar, TheControlsSitBelowItWithTheClientAreaKeptAndTheCaptionUnchanged) {
    auto plain = ShownForm(false);
    auto framed = ShownForm(true);
    TTitleBar* bar = framed->OwnTitleBar();
    ASSERT_NE(bar, nullptr);
    const int height = bar->height();
    EXPECT_GT(height, 10);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 435, height));
    EXPECT_EQ(framed->size(), QSize(435, 103 + height));
    EXPECT_TRUE(framed->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(framed->windowTitle(), QString::fromUtf8(kCaption));
    for (QWidget* control : plain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* same = framed->findChild<QWidget*>(control->objectName(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(same, nullptr) << control->objectName().toStdString();
        EXPECT_EQ(same->geometry(), control->geometry().translated(0, height)) << control->objectName().toStdString();
    }
    EXPECT_EQ(plain->OwnTitleBar(), nullptr);
}

// Each row: the form's border icons, and what a click on each of the style's three button
// places does. A maximize button is never offered: the form keeps its size, and a maximize of
// a fixed-size window is what made the compositor drop the program.
struct TitleBarButtonsCase {
    const char* name;
    TBorderIcons icons;
    bool closes;
    bool minimizes;
};

void PrintTo(const TitleBarButtonsCase& row, std::ostream* out) { *out << row.name; }

class OwnTitleBarButtons : public ::testing::TestWithParam<TitleBarButtonsCase> {};

TEST_P(OwnTitleBarButtons, OnlyTheButtonsTheBorderIconsAllowAct) {
    const TitleBarButtonsCase& row = GetParam();
    {
        auto form = ShownForm(true, row.icons);
        TTitleBar* bar = form->OwnTitleBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarMaxButton));
        EXPECT_FALSE(form->isMaximized());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->size(), QSize(435, 103 + bar->height()));
        QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarMinButton));
        EXPECT_EQ(form->isMinimized(), row.minimizes);
    }
    auto form = ShownForm(true, row.icons);
    TTitleBar* bar = form->OwnTitleBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarCloseButton));
    EXPECT_EQ(form->isVisible(), !row.closes);
}

INSTANTIATE_TEST_SUITE_P(
    BorderIcons, OwnTitleBarButtons,
    ::testing::Values(TitleBarButtonsCase{"SystemMenu", biSystemMenu, true, false},
                      TitleBarButtonsCase{"SystemMenuMinimize", biSystemMenu | biMinimize, true, true},
                      TitleBarButtonsCase{"All", biSystemMenu | biMinimize | biMaximize, true, true},
                      TitleBarButtonsCase{"None", TBorderIcons{}, false, false}),
    [](const ::testing::TestParamInfo<TitleBarButtonsCase>& row) { return std::string(row.param.name); });

// A press on the close box that slides off before the release takes the click back.
TEST(OwnTitleBar, APressThatLeavesTheCloseBoxDoesNotClose) {
    auto form = ShownForm(true);
    TTitleBar* bar = form->OwnTitleBar();
    const QPoint close = ButtonCentre(bar, QStyle::SC_TitleBarCloseButton);
    QTest::mousePress(bar, Qt::LeftButton, {}, close);
    QTest::mouseMove(bar, QPoint(40, close.y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, close.y()));
    EXPECT_TRUE(form->isVisible());
}

// Qt's platform plugins by the names platformName() gives them: every Wayland one may meet a
// compositor that draws no title bars, and only those.
struct PlatformCase {
    const char* name;
    bool wayland;
};

void PrintTo(const PlatformCase& row, std::ostream* out) { *out << row.name; }

class OwnTitleBarPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(OwnTitleBarPlatform, OnlyQtsWaylandPluginsAreWayland) {
    EXPECT_EQ(IsWaylandPlatform(QString::fromLatin1(GetParam().name)), GetParam().wayland);
}

INSTANTIATE_TEST_SUITE_P(
    QtPlugins, OwnTitleBarPlatform,
    ::testing::Values(PlatformCase{"wayland", true}, PlatformCase{"wayland-egl", true},
                      PlatformCase{"wayland-brcm", true}, PlatformCase{"wayland-xcomposite-egl", true},
                      PlatformCase{"wayland-xcomposite-glx", true}, PlatformCase{"xcb", false},
                      PlatformCase{"offscreen", false}, PlatformCase{"minimal", false},
                      PlatformCase{"minimalegl", false}, PlatformCase{"eglfs", false},
                      PlatformCase{"linuxfb", false}, PlatformCase{"vnc", false},
                      PlatformCase{"vkkhrdisplay", false}, PlatformCase{"", false}),
    [](const ::testing::TestParamInfo<PlatformCase>& row) {
        std::string name = *row.param.name ? row.param.name : "none";
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });
