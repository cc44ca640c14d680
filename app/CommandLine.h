#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of the program.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };
    Request request = Request::Run;
    // For Help and Version what goes to standard output; for a Mistake the line for standard error.
    QString text;
    // --codepage's value as given, when given; checked as the page is chosen at start.
    std::optional<std::string> codePage;
    // The program's name and Qt's own options, for QApplication.
    std::vector<std::string> qtArguments;
};

// Reads the arguments before any Qt application exists, so that the usage text, the version and
// a mistake need no display. `program` is the name the program calls itself in what it says.
CommandLine ParseCommandLine(int argc, char** argv, const QString& program);
