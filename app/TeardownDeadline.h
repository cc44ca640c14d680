#pragma once

#include <chrono>

// Ends the process with a given exit code should it still be running when the deadline passes,
// for a teardown that may never finish. Arming it cannot fail, and nothing on its way out can
// block or throw: an alarm whose handler calls _exit, which takes no lock, not even stdio's.
// Whatever the process buffered is flushed here, on the caller's thread, before it is armed.
class TeardownDeadline {
public:
    TeardownDeadline(std::chrono::seconds deadline, int exitCode) noexcept;
    // Disarms it.
    ~TeardownDeadline();

    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;
};
