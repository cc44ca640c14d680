#include <QBackingStore>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <iterator>
#include <string>

#include "window/Form1Fixture.h"

namespace {

// The screen's scale for this run: Qt reads QT_SCALE_FACTOR once, as the application starts.
double ScaleOfThisRun() {
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// A logical rectangle in the window's own pixels, as Qt rounds it.
QRect Native(const QRect& rect, double scale) {
    return {QPoint(qRound(rect.x() * scale), qRound(rect.y() * scale)), QSize(qRound(rect.width() * scale), qRound(rect.height() * scale))};
}

// As text, so that a failure shows what it got.
std::string Text(const QSize& size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }
std::string Text(const QRect& rect) { return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + Text(rect.size()); }

// The window at the scale of this run: run alone it is 1, and the test below runs it again at
// 2 and 1.5.
TEST_F(Form1Test, LayoutScalesWithTheScreen) {
    const double scale = ScaleOfThisRun();
    struct WindowSize {
        double scale;
        QSize pixels;
    };
    const WindowSize sizes[] = {{1.0, {435, 103}}, {1.5, {653, 155}}, {2.0, {870, 206}}};
    const auto size = std::find_if(std::begin(sizes), std::end(sizes), [&](const WindowSize& s) { return s.scale == scale; });
    ASSERT_NE(size, std::end(sizes)) << "no window size known for a scale of " << scale;

    EXPECT_EQ(form->devicePixelRatioF(), scale);
    EXPECT_EQ(Text(form->size()), "435x103") << "in device-independent pixels";
    // What the window system is given: the window's surface, in the screen's pixels.
    form->repaint();
    QPaintDevice* device = form->backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& surface = *static_cast<QImage*>(device);
    EXPECT_EQ(Text(surface.size()), Text(size->pixels));
    EXPECT_EQ(Text(form->grab().size()), Text(size->pixels));

    const struct {
        QWidget* control;
        QRect place;
    } rows[] = {
        {form->Label1, {392, 12, 38, 16}}, {form->Label2, {392, 45, 27, 16}}, {form->Label3, {392, 77, 38, 16}},
        {form->Edit1, {8, 24, 105, 21}},   {form->Edit2, {168, 8, 217, 21}},  {form->Button1, {120, 24, 41, 25}},
        {form->Edit3, {8, 72, 105, 21}},   {form->Button2, {120, 72, 41, 25}}, {form->Edit4, {168, 72, 217, 21}},
        {form->Edit5, {168, 40, 217, 21}},
    };
    const QColor face = form->palette().color(form->backgroundRole());
    for (const auto& row : rows) {
        const std::string name = row.control->objectName().toStdString();
        EXPECT_EQ(Text(row.control->geometry()), Text(row.place)) << name;
        EXPECT_EQ(row.control->devicePixelRatioF(), scale) << name;
        auto* field = qobject_cast<TEdit*>(row.control);
        if (!field) continue;
        // Drawn there on the surface: the field's background inside, the form's face just left of it.
        const QRect drawn = Native(row.place, scale);
        const QPoint inside(drawn.center().x(), drawn.center().y());
        const QPoint left(drawn.left() - 3, drawn.center().y());
        EXPECT_EQ(QColor(surface.pixel(inside)).name().toStdString(), field->palette().color(QPalette::Base).name().toStdString())
            << name << " at " << inside.x() << "," << inside.y();
        EXPECT_EQ(QColor(surface.pixel(left)).name().toStdString(), face.name().toStdString())
            << name << " at " << left.x() << "," << left.y();
    }
}

// The scale is fixed when the application starts, so each scale is a run of this executable of
// its own.
TEST(ScalingTest, LayoutHoldsAtEveryScale) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) GTEST_SKIP() << "already a run at one scale";
    for (const char* scale : {"2", "1.5"}) {
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Form1Test.LayoutScalesWithTheScreen:Form1Test.ScreenshotsOfScriptsShortAndLong")});
        ASSERT_TRUE(run.waitForFinished(60000)) << "scale " << scale;
        const QString output = QString::fromLocal8Bit(run.readAll());
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "scale " << scale << "\n" << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << "scale " << scale << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 2 tests."))) << "scale " << scale << "\n" << output.toStdString();
    }
}

}  // namespace
