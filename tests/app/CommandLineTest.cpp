// The real program's command line where there is no display: what it prints, where, and the exit
// code. Whatever starts Qt here fails with the line about the display, so a row that gets its own
// answer opened no window.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    std::string out;
    std::string err;
    int exitCode;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program with no environment but `environment`, under a time limit, since a window
// that opens by mistake never ends by itself.
Outcome RunTarnix(const std::string& environment, const std::string& arguments, int seconds = 10) {
    const std::string err = ::testing::TempDir() + "command_line_" + std::to_string(::getpid()) + ".err";
    const std::string command = "timeout -s KILL " + std::to_string(seconds) + " env -i " + environment + " " +
                                TARNIX_BINARY + " " + arguments + " 2>" + err;
    Outcome outcome{"", "", -1};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.out += buffer;
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.err = ReadFile(err);
    std::remove(err.c_str());
    return outcome;
}

const std::string kNoDisplay = "tarnix: cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n";
const std::string kPages = "Supported: 874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258 (as 1251, cp1251 or windows-1251).";

std::string BadPage(const std::string& source, const std::string& value) {
    return "tarnix: " + source + "=\"" + value + "\" names no supported code page. " + kPages + "\n";
}

TEST(CommandLine, HelpAndVersionAnswerWithoutADisplay) {
    const Outcome help = RunTarnix("", "--help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.err, "");
    for (const char* line : {"Usage: tarnix [OPTION]...\n", "  -h, --help ", "  -v, --version ", "      --codepage=PAGE ",
                             "PAGE is one of 874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258;\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line << "\n" << help.out;

    struct Case {
        const char* environment;
        const char* arguments;
        std::string out;
    };
    // A display that is not there fails any start of Qt: an answer means Qt never started.
    const Case cases[] = {
        {"", "-h", help.out},
        {"DISPLAY=:987", "--help", help.out},
        {"", "--version", "tarnix " TARNIX_VERSION "\n"},
        {"", "-v", "tarnix " TARNIX_VERSION "\n"},
        {"DISPLAY=:987 WAYLAND_DISPLAY=no-such-socket", "--version", "tarnix " TARNIX_VERSION "\n"},
        // The request is answered whatever else is asked for.
        {"", "--codepage=1251 --version", "tarnix " TARNIX_VERSION "\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunTarnix(c.environment, c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << c.arguments << "\n" << outcome.err;
        EXPECT_EQ(outcome.out, c.out) << c.environment << " " << c.arguments;
        EXPECT_EQ(outcome.err, "") << c.environment << " " << c.arguments;
    }
}

TEST(CommandLine, MistakesAndBadPagesAreOneLineAndExitOne) {
    struct Case {
        const char* environment;
        const char* arguments;
        std::string err;
    };
    const Case cases[] = {
        {"", "--frob", "tarnix: unknown option '--frob'; see tarnix --help\n"},
        {"", "--frob=1", "tarnix: unknown option '--frob'; see tarnix --help\n"},
        {"", "-frob", "tarnix: unknown option '-frob'; see tarnix --help\n"},
        // The first mistake is the one said, and no request is answered past it.
        {"", "--help --frob --version", "tarnix: unknown option '--frob'; see tarnix --help\n"},
        {"", "--codepage", "tarnix: option '--codepage' needs a value; see tarnix --help\n"},
        {"", "-platform", "tarnix: option '-platform' needs a value; see tarnix --help\n"},
        {"", "--version=2", "tarnix: option '--version' takes no value; see tarnix --help\n"},
        {"", "notes.txt", "tarnix: unexpected argument 'notes.txt'; see tarnix --help\n"},
        // A bad page on the command line fails as a bad setting does, and is said before the
        // missing display, being the user's to mend.
        {"", "--codepage=bogus", BadPage("--codepage", "bogus")},
        {"", "--codepage bogus", BadPage("--codepage", "bogus")},
        {"", "--codepage=", BadPage("--codepage", "")},
        {"", "--codepage=1252 --codepage=cp9999", BadPage("--codepage", "cp9999")},
        {"TARNIX_CODEPAGE=koi8-r", "", BadPage("TARNIX_CODEPAGE", "koi8-r")},
        // The option overrides the setting, a bad one either way.
        {"TARNIX_CODEPAGE=1251", "--codepage=bogus", BadPage("--codepage", "bogus")},
        {"TARNIX_CODEPAGE=koi8-r", "--codepage=1251", kNoDisplay},
        {"", "--codepage=windows-1251", kNoDisplay},
        {"", "--codepage CP1251", kNoDisplay},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunTarnix(c.environment, c.arguments);
        EXPECT_EQ(outcome.exitCode, 1) << c.environment << " " << c.arguments << "\n" << outcome.err;
        EXPECT_EQ(outcome.err, c.err) << c.environment << " " << c.arguments;
        EXPECT_EQ(outcome.out, "") << c.environment << " " << c.arguments;
    }
}

// Qt's options name a platform as QT_QPA_PLATFORM does, and none is unknown: on offscreen the
// program starts and runs until it is ended.
TEST(CommandLine, QtsOwnOptionsReachQt) {
    for (const char* arguments : {"-platform offscreen", "--codepage=1253 -platform offscreen",
                                  "-platform=offscreen -style fusion -reverse -qwindowtitle Title",
                                  "--platform offscreen -stylesheet= -widgetcount"}) {
        const Outcome outcome = RunTarnix("", arguments, 3);
        EXPECT_EQ(outcome.exitCode, 128 + SIGKILL) << arguments << ": it ended by itself\n" << outcome.err;
        EXPECT_EQ(outcome.err.find("tarnix:"), std::string::npos) << arguments << "\n" << outcome.err;
    }
}

}  // namespace
