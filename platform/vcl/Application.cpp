#include "Application.h"

#include <QFile>
#include <QIcon>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <utility>

#include "Accessibility.h"
#include "AnsiCodePage.h"
#include "CompositorDecorations.h"
#include "ErrorBox.h"
#include "Guard.h"
#include "Translations.h"

namespace {

std::string ProgramName() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("tarnix") : exe.stem().string();
}

// Qt ends the process with qFatal when no platform plugin can start: when DISPLAY names a server
// that is not there, or QT_QPA_PLATFORM a plugin that is not installed. Catch that one message
// while Qt starts, and fail like any other start: one line that says which, exit code 1.
void FailStartOnFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt warns that it "could not find the Qt platform plugin" when there is none of that name;
    // one that is there but cannot reach its display fails with no such warning.
    static bool pluginMissing = false;
    if (type != QtFatalMsg) {
        Guarded([&] {
            if (message.contains(QLatin1String("Could not find the Qt platform plugin"))) pluginMissing = true;
            std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        return;
    }
    Guarded([&] {
        const char* program = Application->Title().c_str();
        const Exception failure =
            pluginMissing
                ? Exception(QT_TRANSLATE_NOOP("Exception",
                                              "cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=%1)."),
                            {qgetenv("QT_QPA_PLATFORM").toStdString()})
                : Exception(QT_TRANSLATE_NOOP("Exception",
                                              "cannot start: no display could be opened (DISPLAY=%1, WAYLAND_DISPLAY=%2)."),
                            {qgetenv("DISPLAY").toStdString(), qgetenv("WAYLAND_DISPLAY").toStdString()});
        std::fprintf(stderr, "%s: %s\n", program, TranslatedMessage(failure).toLocal8Bit().constData());
    });
    std::_Exit(1);
}

// Qt's -platform and -display name a display as the environment does.
bool HasDisplay(const std::vector<std::string>& qtArguments) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return std::any_of(qtArguments.begin(), qtArguments.end(),
                       [](const std::string& argument) { return argument == "-platform" || argument == "-display"; });
}

}  // namespace

// Never destroyed, so that no exit handler ever touches Qt: when Qt itself calls exit() (its
// display gone, the window manager killing its connection), whatever the application still
// holds is left to the system, as a bare Qt program leaves it. Shutdown ends it all in order
// on every path out of the shell.
TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr), title_(ProgramName()) {
    // What escapes where Qt called in is this application's to show.
    SetEscapedExceptionHandler([](std::exception_ptr error) noexcept { Application->HandleException(error); });
}

TApplication::~TApplication() = default;

void TApplication::Shutdown() {
    DestroyComponents();
    mainForm_ = nullptr;
    for (const auto& forget : formReferences_) forget();
    formReferences_.clear();
    qt_.reset();
}

void TApplication::SetQtArguments(std::vector<std::string> arguments) { qtArguments_ = std::move(arguments); }

bool TApplication::TeardownMayHang() const { return IsWaylandPlatform(QGuiApplication::platformName()); }

void TApplication::Initialize() {
    if (InitProc) InitProc();
    // First, so that even a start that fails for want of a display says so in the user's language.
    LoadTranslations();
    if (!QApplication::instance()) {
        if (!HasDisplay(qtArguments_)) {
            // A bad page is the user's to mend first, so it is the one line said when neither
            // can be shown in a box.
            InitializeAnsiCodePage();
            throw Exception(
                QT_TRANSLATE_NOOP("Exception", "cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."),
                {});
        }
        // A display that goes away mid-write (the X server killed) would end the process by
        // SIGPIPE; ignored, the write fails, Qt sees its connection lost and ends with exit 1.
        std::signal(SIGPIPE, SIG_IGN);
        const QtMessageHandler previous = qInstallMessageHandler(FailStartOnFatal);
        qtArgv_.clear();
        for (std::string& argument : qtArguments_) qtArgv_.push_back(argument.data());
        qtArgc_ = static_cast<int>(qtArgv_.size());
        qtArgv_.push_back(nullptr);
        qt_ = std::make_unique<QApplication>(qtArgc_, qtArgv_.data());
        qInstallMessageHandler(previous);
        // The Wayland app id and the desktop entry the shell matches the window to.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.tarnix.Tarnix"));
        // The program file's main icon, where it carries one.
        if (QFile::exists(QStringLiteral(":/app/icon.png"))) QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    }
    InstallTranslations();
    InstallAccessibleInterfaces();
    // Closing the main form ends the loop, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    InitializeAnsiCodePage();
}

void TApplication::Run() {
    if (!mainForm_) return;
    mainForm_->show();
    QApplication::exec();
}

void TApplication::Terminate() { QCoreApplication::quit(); }

void TApplication::ShowException(const Exception& error) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), TranslatedMessage(error).toLocal8Bit().constData());
        return;
    }
    ShowErrorBox(QApplication::activeWindow(), QString::fromStdString(title_), TranslatedMessage(error));
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            ShowException(e);
        } catch (const std::bad_alloc&) {
            ShowException(EOutOfMemory());
        } catch (...) {
            ShowException(Exception(""));
        }
    } catch (...) {
        // Showing the box failed too, most likely for want of memory: say it the plain way.
        std::fputs("tarnix: an error occurred, and showing it failed\n", stderr);
    }
}
