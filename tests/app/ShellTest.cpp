// The shell as a process: what it shows, and the exit code its launcher sees.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// The exit code stays -1 when the pipe could not be opened, a value no finished command gives, so
// the tests' comparisons with 0 and 1 fail.
struct Outcome {
    std::string output;
    int exitCode;
};

// Runs the command through the shell and blocks until it ends, so a command that might hang needs
// its own time limit.
Outcome RunCommand(const std::string& command) {
    Outcome outcome{"", -1};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    // A line longer than 511 characters arrives in several pieces, which the appending joins
    // again. Reading to the end before pclose keeps the child from blocking on a full pipe.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = ::pclose(pipe);
    // A death by signal takes the form shells use, so SIGKILL gives 128 + 9 = 137 whether the
    // signal ended the shell itself or a child it reports on.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// Nothing is quoted: the shell splits the line at spaces, so a scenario must be one word, while
// the environment may hold several assignments.
std::string Probe(const std::string& scenario, const std::string& environment = "") {
    return "env QT_QPA_PLATFORM=offscreen " + environment + " " + SHELL_PROBE + " " + scenario;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int CountOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

TEST(Shell, ClosingTheWindowEndsTheProgramWithZero) {
    const Outcome outcome = RunCommand(Probe("close"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(CountOf(outcome.output, "box "), 0) << outcome.output;
    EXPECT_NE(outcome.output.find("exit 0 form=null\n"), std::string::npos)
        << "Form1 must not point at the freed form\n" << outcome.output;
}

// Off Wayland nothing cuts a teardown short: at exit Qt's X11 client waits up to 5 s for a
// clipboard manager to take the clipboard, and an earlier end loses what the user copied.
TEST(Shell, ASlowTeardownOffWaylandIsWaitedFor) {
    // The probe's extra component sleeps 4 s in its destructor; the limit of 30 s turns a hang
    // into a failure with a nonzero code.
    const Outcome outcome = RunCommand("timeout -s KILL 30 " + Probe("slow-teardown"));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The probe prints this after RunApplication returns, so a process cut short with code 0
    // passes the check above and fails here.
    EXPECT_NE(outcome.output.find("exit 0 "), std::string::npos) << "the shell never returned\n" << outcome.output;
}

TEST(Shell, StartFailuresExitWithOneAfterTheirBox) {
    struct Case {
        const char* name;
        std::string scenario;
        std::string environment;
        int boxes;
        std::string text;
    };
    // The code-page case uses "close" so that a start that wrongly succeeded would close its
    // window and exit 0 instead of running on.
    const Case cases[] = {
        {"the form fails", "form-fails", "", 1, "text=The form could not be built.\n"},
        {"something not an Exception", "not-an-exception", "", 1, "text=\n"},
        {"out of memory", "out-of-memory", "", 1, "text=Out of memory.\n"},
        {"a bad code-page setting", "close", "TARNIX_CODEPAGE=koi8-r", 1,
         "text=TARNIX_CODEPAGE=\"koi8-r\" names no supported code page."},
        // Dropped without a box, as in the loop; the start failed all the same.
        {"EAbort", "aborted", "", 0, ""},
        // The box itself cannot be made: once a second std::bad_alloc that ended in abort().
        {"out of memory, for the box too", "out-of-memory-for-the-box-too", "", 0, ""},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunCommand(Probe(c.scenario, c.environment));
        EXPECT_EQ(outcome.exitCode, 1) << c.name << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("exit 1 "), std::string::npos) << c.name << ": the shell returned\n" << outcome.output;
        EXPECT_EQ(CountOf(outcome.output, "box "), c.boxes) << c.name << "\n" << outcome.output;
        if (c.boxes == 0) continue;
        // Icon 3 is QMessageBox::Critical. The fields must stay in the order the probe's watcher
        // prints them.
        EXPECT_NE(outcome.output.find("icon=3 windows=0 " + c.text), std::string::npos)
            << c.name << ": an error box, no window shown\n" << outcome.output;
        EXPECT_NE(outcome.output.find("box title=shell_probe "), std::string::npos) << "the program file's name\n" << outcome.output;
    }
}

TEST(Shell, NoDisplayAtAllIsOneLineOnStandardError) {
    // Probe would set the offscreen platform, so the program is run directly, with an emptied
    // environment.
    const Outcome outcome = RunCommand(std::string("env -i ") + TARNIX_BINARY);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "tarnix: cannot start: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
}

TEST(Shell, APlatformThatCannotStartIsAFailedStartThatSaysWhy) {
    struct Case {
        const char* environment;
        const char* line;
    };
    const Case cases[] = {
        {"DISPLAY=:987", "tarnix: cannot start: no display could be opened (DISPLAY=:987, WAYLAND_DISPLAY=).\n"},
        {"QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket",
         "tarnix: cannot start: no display could be opened (DISPLAY=, WAYLAND_DISPLAY=no-such-socket).\n"},
        // Once reported as a display that could not be opened.
        {"DISPLAY=:987 QT_QPA_PLATFORM=bogus",
         "tarnix: cannot start: the platform plugin could not be loaded (QT_QPA_PLATFORM=bogus).\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunCommand(std::string("env -i ") + c.environment + " " + TARNIX_BINARY);
        EXPECT_EQ(outcome.exitCode, 1) << c.environment << "\n" << outcome.output;
        // Searched for, not compared whole, since the platform's own messages may share the
        // output.
        EXPECT_NE(outcome.output.find(c.line), std::string::npos) << c.environment << "\n" << outcome.output;
    }
}

}  // namespace
