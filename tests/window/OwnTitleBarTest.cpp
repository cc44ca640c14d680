// The title bar a form or an error box draws itself where the Wayland compositor draws none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "AnsiCodePage.h"
#include "CompositorDecorations.h"
#include "ErrorBox.h"
#include "TitleBar.h"
#include "Unit1.h"

namespace {

// The test compares this whole string with the window title, so the long run of spaces inside it
// counts as well: one space more or less fails the test.
constexpr const char* kCaption =
    "Tarnix  v1.3                                                                             by Zelk";

// The code page is set before the form is built, and the border icons and the bar are in place
// before the form is shown, so the window is first exposed in the shape under test. The exposure
// check is an EXPECT because a function that returns a value cannot hold an ASSERT. The caller
// owns the form.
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
    // The point is in the bar's own coordinates, as QTest's mouse functions expect.
    QStyleOptionTitleBar option;
    option.initFrom(bar);
    option.rect = bar->rect();
    // All three buttons are asked for whatever the bar itself offers. Tests can then click where a
    // missing button would be, and the places don't shift with the form's icons: a style may lay
    // out one button relative to the others it is told of.
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    return bar->style()->subControlRect(QStyle::CC_TitleBar, &option, button, bar).center();
}

}  // namespace

// Compares a form without the bar and one with it, control by control. With a bar 20 high, for
// example, the framed form must be 435 by 123, and a control at y 24 in the plain form must sit at
// y 44.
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
    // The walk goes over the plain form's direct children and finds each partner by object name,
    // so the bar, which only the framed form has, never enters the comparison.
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
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // each row needs a different one.
    const char* name;
    TBorderIcons icons;
    // Whether the form is hidden after a click on the close place.
    bool closes;
    bool minimizes;
};

// Google Test finds this by argument lookup and prints the row's name in its messages; without it
// a row would show as raw bytes.
void PrintTo(const TitleBarButtonsCase& row, std::ostream* out) { *out << row.name; }

class OwnTitleBarButtons : public ::testing::TestWithParam<TitleBarButtonsCase> {};

TEST_P(OwnTitleBarButtons, OnlyTheButtonsTheBorderIconsAllowAct) {
    const TitleBarButtonsCase& row = GetParam();
    {
        // This form lives in a block of its own because the minimize click may leave it minimized;
        // the close click below gets a fresh form.
        auto form = ShownForm(true, row.icons);
        TTitleBar* bar = form->OwnTitleBar();
        // Clicked first, while the form is still in its normal state, so a change of state or size
        // can come only from this click.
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
    // The test still owns the form after it closes, so it can be asked whether it is visible.
    EXPECT_EQ(form->isVisible(), !row.closes);
}

// The expected results follow the icons: closing goes with biSystemMenu, minimizing with
// biMinimize, and biMaximize changes nothing, so "All" expects the same as "SystemMenuMinimize".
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
    // The same height but 40 pixels from the left edge: still on the bar, away from the close box.
    QTest::mouseMove(bar, QPoint(40, close.y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, close.y()));
    EXPECT_TRUE(form->isVisible());
}

namespace {

// Must stay wider than "Out of memory.", since the width test swaps that text for this one and
// expects the box to grow.
const QString kBoxText = QStringLiteral("TARNIX_CODEPAGE=\"klingon\" names no supported code page.");

// Shows an error box as the program does and runs `act` on it once it is up; returns what the
// box answered. A box that `act` leaves open fails the test rather than hold it.
QMessageBox::StandardButton WhileShown(TBoxTitleBar titleBar, const std::function<void(QMessageBox*)>& act,
                                       const QString& text = kBoxText) {
    // Set before `act` runs, so a timer tick that arrives while `act` handles events does not
    // start it a second time.
    bool acted = false;
    // ShowErrorBox returns only once the box is answered, so `act` has to run from a timer inside
    // the box's own event loop. The timer is therefore started before the call.
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (acted || !box || !box->isVisible()) return;
        acted = true;
        act(box);
        // This also catches an `act` that stopped early: an ASSERT inside it returns from the
        // lambda alone and would leave the box waiting forever.
        if (box->isVisible()) {
            ADD_FAILURE() << "the box is still open";
            box->done(QMessageBox::Cancel);
        }
    });
    watcher.start();
    const QMessageBox::StandardButton answer = ShowErrorBox(nullptr, QStringLiteral("tarnix"), text, titleBar);
    EXPECT_TRUE(acted) << "no box came up";
    return answer;
}

// Maps object names to places in the box's coordinates, leaving out the bar and hidden children.
// Children that share a name share one entry, and the last one found wins.
std::map<QString, QRect> ContentGeometries(QMessageBox* box) {
    std::map<QString, QRect> geometries;
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<TTitleBar*>(child) && child->isVisible()) geometries[child->objectName()] = child->geometry();
    return geometries;
}

void CloseBy(const char* how, QMessageBox* box) {
    const std::string way = how;
    if (way == "close button") {
        if (auto* bar = box->findChild<TTitleBar*>())
            QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarCloseButton));
        else
            box->close();  // what the desktop's close button asks of the window
    }
    // Keys go to the widget that has the focus, as real ones would, or to the box if none has. For
    // "close button" neither comparison below matches, so no key is sent.
    QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
    if (way == "Return") QTest::keyClick(focus, Qt::Key_Return);
    if (way == "Escape") QTest::keyClick(focus, Qt::Key_Escape);
}

}  // namespace

TEST(OwnTitleBarOfErrorBox, TheContentsSitBelowABarAcrossTheBoxWithACloseButtonOnly) {
    QSize plainSize;
    std::map<QString, QRect> plain;
    // The desktop variant runs first to record the size and places the second box is measured
    // against.
    WhileShown(TBoxTitleBar::Desktop, [&](QMessageBox* box) {
        EXPECT_EQ(box->findChild<TTitleBar*>(), nullptr);
        EXPECT_FALSE(box->windowFlags() & Qt::FramelessWindowHint);
        plainSize = box->size();
        plain = ContentGeometries(box);
        box->button(QMessageBox::Ok)->click();
    });
    // Qt's own name for the label with the message text. Finding it shows that real contents were
    // recorded, so the later comparison cannot pass on two empty maps.
    ASSERT_EQ(plain.count(QStringLiteral("qt_msgbox_label")), 1u);

    const QMessageBox::StandardButton answer = WhileShown(TBoxTitleBar::Own, [&](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("tarnix"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), kBoxText);
        EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
        auto* bar = box->findChild<TTitleBar*>();
        ASSERT_NE(bar, nullptr);
        const int height = bar->BarHeight();
        EXPECT_GT(height, 10);
        EXPECT_EQ(bar->geometry(), QRect(0, 0, box->width(), height));
        // The contents keep their size and places, below the bar.
        EXPECT_EQ(box->size(), plainSize + QSize(0, height));
        // Equal counts together with a match for each name mean that no child was added or lost.
        // With a bar 20 high, a label at y 10 must be at y 30.
        const std::map<QString, QRect> framed = ContentGeometries(box);
        ASSERT_EQ(framed.size(), plain.size());
        for (const auto& [name, geometry] : plain) {
            ASSERT_EQ(framed.count(name), 1u) << name.toStdString();
            EXPECT_EQ(framed.at(name), geometry.translated(0, height)) << name.toStdString();
        }
        // Where the style would put maximize and minimize there is only the bar.
        QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarMaxButton));
        QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarMinButton));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->windowState(), Qt::WindowNoState);
        EXPECT_EQ(box->size(), plainSize + QSize(0, height));
        QTest::mouseClick(bar, Qt::LeftButton, {}, ButtonCentre(bar, QStyle::SC_TitleBarCloseButton));
        EXPECT_FALSE(box->isVisible());
    });
    EXPECT_EQ(answer, QMessageBox::Ok);
}

// The box settles its width as it is shown, and again when its text changes.
TEST(OwnTitleBarOfErrorBox, TheBarFollowsTheBoxsWidth) {
    WhileShown(TBoxTitleBar::Own, [](QMessageBox* box) {
        auto* bar = box->findChild<TTitleBar*>();
        ASSERT_NE(bar, nullptr);
        const int narrow = box->width();
        EXPECT_EQ(bar->width(), narrow);
        // The new width is read right after this call, without a turn of the event loop, so box
        // and bar must both have been resized by the time it returns.
        box->setText(kBoxText);
        EXPECT_GT(box->width(), narrow);
        EXPECT_EQ(bar->geometry(), QRect(0, 0, box->width(), bar->BarHeight()));
        EXPECT_GE(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->y(), bar->height());
        box->button(QMessageBox::Ok)->click();
    }, QStringLiteral("Out of memory."));
}

TEST(OwnTitleBarOfErrorBox, OffWaylandTheBoxHasTheDesktopsTitleBar) {
    // Holds because the tests run on the offscreen platform unless QT_QPA_PLATFORM names another;
    // it does not suit a run on a Wayland display.
    EXPECT_EQ(BoxTitleBarHere(), TBoxTitleBar::Desktop);
}

// Each row: whose title bar the box has, and how it is closed. Every way answers OK, as the
// box's one button.
struct BoxClosingCase {
    const char* name;
    TBoxTitleBar titleBar;
    // One of the three strings CloseBy compares with. Any other would leave the box open, which
    // WhileShown reports as a failure.
    const char* how;
};

void PrintTo(const BoxClosingCase& row, std::ostream* out) { *out << row.name; }

class OwnTitleBarOfErrorBoxClosing : public ::testing::TestWithParam<BoxClosingCase> {};

TEST_P(OwnTitleBarOfErrorBoxClosing, AnswersOk) {
    const BoxClosingCase& row = GetParam();
    EXPECT_EQ(WhileShown(row.titleBar, [&](QMessageBox* box) { CloseBy(row.how, box); }), QMessageBox::Ok);
}

// Each of the three ways is paired with both kinds of title bar, which makes six rows.
INSTANTIATE_TEST_SUITE_P(
    Ways, OwnTitleBarOfErrorBoxClosing,
    ::testing::Values(BoxClosingCase{"OwnCloseButton", TBoxTitleBar::Own, "close button"},
                      BoxClosingCase{"OwnReturn", TBoxTitleBar::Own, "Return"},
                      BoxClosingCase{"OwnEscape", TBoxTitleBar::Own, "Escape"},
                      BoxClosingCase{"DesktopCloseButton", TBoxTitleBar::Desktop, "close button"},
                      BoxClosingCase{"DesktopReturn", TBoxTitleBar::Desktop, "Return"},
                      BoxClosingCase{"DesktopEscape", TBoxTitleBar::Desktop, "Escape"}),
    [](const ::testing::TestParamInfo<BoxClosingCase>& row) { return std::string(row.param.name); });

// Qt's platform plugins by the names platformName() gives them: every Wayland one may meet a
// compositor that draws no title bars, and only those.
struct PlatformCase {
    const char* name;
    bool wayland;
};

void PrintTo(const PlatformCase& row, std::ostream* out) { *out << row.name; }

class OwnTitleBarPlatform : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(OwnTitleBarPlatform, OnlyQtsWaylandPluginsAreWayland) {
    // The plain name and names with a suffix after "wayland-" must both be recognized.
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
        // Google Test accepts only letters, digits and underscores in a test name, and no empty
        // one. So an empty platform name becomes "none", and "wayland-egl" becomes "wayland_egl".
        // The results must stay distinct from row to row.
        std::string name = *row.param.name ? row.param.name : "none";
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });
