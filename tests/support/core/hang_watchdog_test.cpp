// Hangs on purpose. ctest runs it with a one-second limit and passes when the
// watchdog of gtest_main.cpp stops it and names the test.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(Watchdog, StopsAndNamesATestThatHangs)
{
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
