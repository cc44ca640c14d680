#include "BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

void ShowBusyUntilIdle() {
    static bool shown = false;
    if (shown) return;
    // Restored from the event loop, so that neither a failed change nor the commands that run
    // inside it leave the cursor busy.
    QTimer::singleShot(0, [] {
        QGuiApplication::restoreOverrideCursor();
        shown = false;
    });
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    shown = true;
}
