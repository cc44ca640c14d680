// The shell as a process: what it shows, and the exit code its launcher sees.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// `exitCode` keeps -1 when the command could not be started at all, a value no finished process
// gives here.
struct Outcome {
    std::string output;
    int exitCode;
};

// Runs the command through the system shell with standard error folded into standard output, so a
// test sees both in one string. The pipe is read to its end before `pclose`, since a child that
// fills an undrained pipe would block.
Outcome RunCommand(const std::string& command) {
    Outcome outcome{"", -1};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = ::pclose(pipe);
    // A death by signal becomes 128 plus the signal number, as shells report it: an abort, signal
    // 6, reads as 134 and cannot pass for exit code 0 or 1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

std::string Probe(const std::string& scenario, const std::string& environment = "") {
    // The environment goes in as unquoted `NAME=value` words ahead of the program, so a value with
    // a space would be split by the shell.
    return "env QT_QPA_PLATFORM=offscreen " + environment + " " + SHELL_PROBE + " " + scenario;
}

int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(Shell, ClosingTheWindowEndsTheProgramWithZero) {
    const Outcome outcome = RunCommand(Probe("close"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(CountOf(outcome.output, "box "), 0) << outcome.output;
}

TEST(Shell, ATeardownThatNeverEndsStillEndsTheProgramWithItsCode) {
    // The probe prints its "exit" line only after `RunApplication` returns. No such line together
    // with code 0 means the process ended from inside that call.
    const Outcome outcome = RunCommand("timeout -s KILL 30 " + Probe("stuck-teardown"));
    EXPECT_EQ(outcome.exitCode, 0) << "not killed by the timeout, and the window's own code\n" << outcome.output;
    EXPECT_EQ(CountOf(outcome.output, "exit "), 0) << "the shell never returned\n" << outcome.output;
}

TEST(Shell, StartFailuresShowOneBoxAndExitWithOne) {
    struct Case {
        const char* name;
        std::string scenario;
        std::string environment;
        std::string text;
    };
    // The last case runs the "close" scenario, which ends with 0 and no box when the setting is
    // good, so the box and the 1 come from the setting alone. Its text has no newline because only
    // the start of the message is compared.
    const Case cases[] = {
        {"the form fails", "form-fails", "", "text=The form could not be built.\n"},
        {"something not an Exception", "not-an-exception", "", "text=\n"},
        {"out of memory", "out-of-memory", "", "text=Out of memory.\n"},
        {"a bad code-page setting", "close", "TARNIX_CODEPAGE=koi8-r", "text=TARNIX_CODEPAGE=\"koi8-r\" names no supported code page."},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunCommand(Probe(c.scenario, c.environment));
        EXPECT_EQ(outcome.exitCode, 1) << c.name << "\n" << outcome.output;
        EXPECT_EQ(CountOf(outcome.output, "box "), 1) << c.name << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("icon=3 windows=0 " + c.text), std::string::npos)
            << c.name << ": an error box, no window shown\n" << outcome.output;
        EXPECT_NE(outcome.output.find("box title=shell_probe "), std::string::npos) << "the program file's name\n" << outcome.output;
    }
}

TEST(Shell, NoDisplayAtAllIsOneLineOnStandardError) {
    // `env -i` empties the environment, so neither display variable is set. Comparing the whole
    // output also rules out any extra line.
    const Outcome outcome = RunCommand(std::string("env -i ") + TARNIX_BINARY);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "tarnix: cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
}

TEST(Shell, ADisplayThatCannotBeOpenedIsAFailedStartNotACrash) {
    const Outcome outcome = RunCommand(std::string("env -i DISPLAY=:987 ") + TARNIX_BINARY);
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("tarnix: cannot start: no display could be opened (DISPLAY=:987, WAYLAND_DISPLAY=).\n"),
              std::string::npos)
        << outcome.output;
}

}  // namespace
