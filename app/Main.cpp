#include <cstdio>

#include "AnsiCodePage.h"
#include "Application.h"
#include "CommandLine.h"
#include "Shell.h"
#include "Translations.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    // Read before Qt starts: the usage text, the version and a mistake open no window, and are
    // said in the user's language.
    LoadTranslations();
    const CommandLine commandLine = ParseCommandLine(argc, argv, QString::fromStdString(Application->Title()));
    switch (commandLine.request) {
        case CommandLine::Request::Help:
        case CommandLine::Request::Version:
            std::fputs(qPrintable(commandLine.text), stdout);
            return 0;
        case CommandLine::Request::Mistake:
            std::fputs(qPrintable(commandLine.text), stderr);
            return 1;
        case CommandLine::Request::Run:
            break;
    }
    if (commandLine.codePage) SetCommandLineCodePage(*commandLine.codePage);
    Application->SetQtArguments(commandLine.qtArguments);
    return RunApplication([] { Application->CreateForm(Form1); });
}
