#include "Shell.h"

#include <new>

#include "Application.h"

namespace {

// The shell's scope owns Qt: when it ends, on every path out of RunApplication, the forms and
// their controls go first and then the Qt application, while every global Qt made is there.
class QtLifetime {
public:
    QtLifetime() = default;
    QtLifetime(const QtLifetime&) = delete;
    QtLifetime& operator=(const QtLifetime&) = delete;
    ~QtLifetime() { Application->Shutdown(); }
};

}  // namespace

int RunApplication(const std::function<void()>& createForms) {
    const QtLifetime qt;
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
