#include "Shell.h"

#include <chrono>
#include <exception>
#include <optional>

#include "Application.h"
#include "TeardownDeadline.h"

namespace {

// Qt 6.4's Wayland client can wait forever for its own event thread while it disconnects (seen
// under sway on a busy machine, with a bare Qt window as with ours). By then every window is
// gone, so past this long the process ends with its code rather than hang unseen. Longer than
// the 5 s that Qt gives a clipboard manager to take the clipboard at exit, which it must never
// cut short; and armed only where the hang was seen.
constexpr std::chrono::seconds kTeardownDeadline{10};

// The shell's scope owns Qt: when it ends, on every path out of RunApplication, the forms and
// their controls go first and then the Qt application, while every global Qt made is there.
class QtLifetime {
public:
    QtLifetime() = default;
    QtLifetime(const QtLifetime&) = delete;
    QtLifetime& operator=(const QtLifetime&) = delete;

    ~QtLifetime() {
        std::optional<TeardownDeadline> deadline;
        if (Application->TeardownMayHang()) deadline.emplace(kTeardownDeadline, exitCode);
        Application->Shutdown();
    }

    // What the process ends with should the teardown not finish.
    int exitCode = 1;
};

int RunAndReport(const std::function<void()>& createForms) {
    try {
        Application->Initialize();
        createForms();
        Application->Run();
        return 0;
    } catch (...) {
        // Shown as any error that leaves a handler is; a start that failed must not look like
        // success to whoever launched the program, even when nothing could be shown.
        Application->HandleException(std::current_exception());
    }
    return 1;
}

}  // namespace

int RunApplication(const std::function<void()>& createForms) {
    QtLifetime qt;
    qt.exitCode = RunAndReport(createForms);
    return qt.exitCode;
}
