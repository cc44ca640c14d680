#include "Shell.h"

#include <new>

#include "Application.h"

int RunApplication(const std::function<void()>& createForms) {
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
