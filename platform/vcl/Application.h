#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Component.h"
#include "Exception.h"
#include "Form.h"

// The program's one application object. It owns the forms, runs Qt's event loop, and shows
// the user what went wrong.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts Qt and chooses the active ANSI code page; runs InitProc first when one is set.
    // Throws Exception when there is no display or the code page named is bad.
    void Initialize();

    // What Qt is started with: the program's name and Qt's own options (-platform, -style, ...).
    // Without it, Qt sees the program's name alone.
    void SetQtArguments(std::vector<std::string> arguments);

    // Creates a form owned by the application and stores it in `reference` before anything
    // else can fail. The first form created is the main form.
    // Shutdown sets `reference` back to null, so that nothing is left pointing at a freed form.
    template <class Form>
    void CreateForm(Form*& reference) {
        formReferences_.push_back([&reference] { reference = nullptr; });
        reference = new Form(this);
        if (!mainForm_) mainForm_ = reference;
    }

    // Shows the main form and runs the event loop until the main form is closed.
    void Run();
    void Terminate();
    // Destroys the forms and their controls, then the Qt application that Initialize started.
    // The shell calls it as its scope ends, so all of Qt is gone before main returns.
    void Shutdown();
    // Whether Qt's teardown on this platform is known to hang at times (its Wayland client).
    bool TeardownMayHang() const;

    // A modal error box with the message and an error icon, captioned with the title; on
    // standard error when there is no display to show it on.
    void ShowException(const Exception& error);

    // What the layer does with an exception that left a handler: EAbort is dropped, an
    // Exception shown, std::bad_alloc shown as EOutOfMemory, anything else shown with an
    // empty message.
    void HandleException(std::exception_ptr error) noexcept;

    TForm* MainForm() const { return mainForm_; }
    // The program file's name, unless the program sets a title of its own.
    const std::string& Title() const { return title_; }

    // A hook that Initialize runs before anything else, when installed.
    std::function<void()> InitProc;

private:
    std::unique_ptr<QApplication> qt_;
    // Qt keeps references to the count and the array for the application's lifetime.
    std::vector<std::string> qtArguments_{"tarnix"};
    std::vector<char*> qtArgv_;
    int qtArgc_ = 0;
    TForm* mainForm_ = nullptr;
    std::vector<std::function<void()>> formReferences_;
    std::string title_;
};

extern TApplication* Application;
