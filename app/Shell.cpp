#include "Shell.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

#include "Application.h"

namespace {

// Qt 6.4's Wayland client can wait forever for its own event thread while it disconnects (seen
// under sway on a busy machine, with a bare Qt window as with ours). By then every window is
// gone, so past this long the process ends with its code rather than hang unseen.
constexpr std::chrono::seconds kTeardownDeadline{3};

// The shell's scope owns Qt: when it ends, on every path out of RunApplication, the forms and
// their controls go first and then the Qt application, while every global Qt made is there.
class QtLifetime {
public:
    QtLifetime() = default;
    QtLifetime(const QtLifetime&) = delete;
    QtLifetime& operator=(const QtLifetime&) = delete;

    ~QtLifetime() {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        std::thread watchdog([&] {
            std::unique_lock lock(mutex);
            if (ended.wait_for(lock, kTeardownDeadline, [&] { return done; })) return;
            std::fflush(nullptr);
            std::_Exit(exitCode);
        });
        Application->Shutdown();
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        watchdog.join();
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
    } catch (const Exception& error) {
        Application->ShowException(error);
    } catch (const std::bad_alloc&) {
        Application->ShowException(EOutOfMemory());
    } catch (...) {
        // Not one of ours: the user still gets a box, with nothing to say.
        try {
            throw Exception("");
        } catch (const Exception& error) {
            Application->ShowException(error);
        }
    }
    // A failed start must not look like success to whoever launched the program.
    return 1;
}

}  // namespace

int RunApplication(const std::function<void()>& createForms) {
    QtLifetime qt;
    qt.exitCode = RunAndReport(createForms);
    return qt.exitCode;
}
