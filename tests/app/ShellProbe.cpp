// The program's shell and window with a failure chosen by the test. Every error box is written
// to standard output and closed, and the exit code is the shell's.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <thread>

#include "Shell.h"
#include "Application.h"
#include "Unit1.h"
#include "window/FailingAllocation.h"

namespace {

// Takes longer to be destroyed than a teardown deadline once allowed on every platform.
class SlowInTeardown : public TComponent {
public:
    using TComponent::TComponent;
    ~SlowInTeardown() override { std::this_thread::sleep_for(std::chrono::seconds(4)); }
};

// Allocations that fail from where the scenario says until the shell has returned.
std::optional<FailingAllocations> failing;

}  // namespace

int main(int argc, char** argv) {
    const std::string scenario = argc > 1 ? argv[1] : "";
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt first, so the watcher also runs inside an error box's loop; Initialize takes this one.
    QApplication qt(argc, argv);
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) shown += window != box && window->isVisible();
        std::printf("box title=%s icon=%d windows=%d text=%s\n", qPrintable(box->windowTitle()), box->icon(), shown,
                    qPrintable(box->text()));
        std::fflush(stdout);
        box->accept();
    });
    watcher.start();

    const int code = RunApplication([&] {
        if (scenario == "form-fails") throw Exception("The form could not be built.");
        if (scenario == "not-an-exception") throw 42;
        if (scenario == "out-of-memory") throw std::bad_alloc();
        if (scenario == "aborted") throw EAbort();
        if (scenario == "out-of-memory-for-the-box-too") {
            failing.emplace(1);
            throw std::bad_alloc();
        }
        Application->CreateForm(Form1);
        if (scenario == "close" || scenario == "slow-teardown") QTimer::singleShot(50, [] { Form1->close(); });
        if (scenario == "slow-teardown") new SlowInTeardown(Application);
    });
    failing.reset();
    std::printf("exit %d form=%s\n", code, Form1 ? "left" : "null");
    return code;
}
