// The deadline on a teardown that may never end: the process ends with its code, whatever the
// stuck teardown holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

#include "TeardownDeadline.h"

namespace {

using namespace std::chrono_literals;

TEST(TeardownDeadline, EndsAStuckTeardownWithItsCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Once the deadline flushed every stdio stream on its way out, and so waited for ever on a
    // stream that a stuck thread held, as one writing a warning to a full pipe does.
    const auto heldStandardError = [] {
        const TeardownDeadline deadline(1s, 3);
        std::thread([] {
            ::flockfile(stderr);
            for (;;) ::pause();
        }).detach();
        std::this_thread::sleep_for(100ms);
        for (;;) ::pause();
    };
    EXPECT_EXIT(heldStandardError(), testing::ExitedWithCode(3), "");
    EXPECT_EXIT(
        {
            const TeardownDeadline deadline(1s, 0);
            for (;;) ::pause();
        },
        testing::ExitedWithCode(0), "");
}

TEST(TeardownDeadline, ATeardownThatEndsInTimeGoesOn) {
    {
        const TeardownDeadline deadline(1s, 3);
    }
    std::this_thread::sleep_for(1500ms);
    SUCCEED() << "disarmed: the process is still here";
}

}  // namespace
