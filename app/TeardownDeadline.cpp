/*
 * Arms an alarm in the constructor and disarms it in the destructor, through file-wide globals
 * that hold one deadline's state at a time.
 */
#include "TeardownDeadline.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t exitCodeAtDeadline = 1;
struct sigaction previousAction {};

extern "C" void EndAtDeadline(int) { ::_exit(exitCodeAtDeadline); }

}  // namespace

TeardownDeadline::TeardownDeadline(std::chrono::seconds deadline, int exitCode) noexcept {
    std::fflush(nullptr);
    exitCodeAtDeadline = exitCode;
    struct sigaction action {};
    action.sa_handler = EndAtDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previousAction);
    ::alarm(static_cast<unsigned>(deadline.count()));
}

// Cancelling first keeps a late alarm from meeting the restored action, which by default ends the
// process.
TeardownDeadline::~TeardownDeadline() {
    ::alarm(0);
    ::sigaction(SIGALRM, &previousAction, nullptr);
}
