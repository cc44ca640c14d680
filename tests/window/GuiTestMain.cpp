// Runs Google Test inside a QApplication on Qt's offscreen platform, unless a display is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "Accessibility.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does at start.
    InstallAccessibleInterfaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
