// The main of every GoogleTest executable: an application object without
// widgets, the test environment, and a watchdog that turns a hang into a
// failure naming the test.
#include "test_env.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

// Seconds one test (or one stretch between tests) may run; QUORVANE_TEST_TIMEOUT
// sets another, e.g. for a slow sanitizer build. Window tests take the same
// value (tests/support/gui/function_timeout.cpp).
std::chrono::seconds hangLimit()
{
    const char* text = std::getenv("QUORVANE_TEST_TIMEOUT");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 60);
}

// Waits on its own thread for the next sign of progress. A test that never
// returns cannot be stopped from inside, so when the limit passes it names
// what was running and ends the process: ctest and a direct run both fail
// within the limit instead of at ctest's much later one.
class Watchdog
{
public:
    Watchdog() : limit_(hangLimit()), thread_([this] { watch(); }) {}

    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }

    // What runs from now on; restarts the clock.
    void mark(std::string what)
    {
        {
            std::lock_guard lock(mutex_);
            running_ = std::move(what);
            ++step_;
        }
        woken_.notify_one();
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            const unsigned long long step = step_;
            if (woken_.wait_for(lock, limit_, [&] { return stopping_ || step_ != step; }))
                continue;
            // write(2) takes no stdio lock, which the hung thread may hold.
            const std::string line = running_ + " ran longer than " + std::to_string(limit_.count()) +
                                     " s: stopped as hung (QUORVANE_TEST_TIMEOUT sets the limit)\n";
            [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
            std::_Exit(EXIT_FAILURE);
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::string running_ = "the test set-up";
    unsigned long long step_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

// Tells the watchdog each step of the run.
class WatchdogFeed : public ::testing::EmptyTestEventListener
{
public:
    explicit WatchdogFeed(Watchdog& watchdog) : watchdog_(watchdog) {}

    void OnEnvironmentsSetUpStart(const ::testing::UnitTest&) override { watchdog_.mark("the global set-up"); }
    void OnTestSuiteStart(const ::testing::TestSuite& suite) override
    {
        watchdog_.mark(std::string("the set-up of ") + suite.name());
    }
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        watchdog_.mark(std::string(test.test_suite_name()) + '.' + test.name());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        watchdog_.mark(std::string("the tear-down after ") + test.test_suite_name() + '.' + test.name());
    }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override { watchdog_.mark("the global tear-down"); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { watchdog_.mark("the end of the run"); }

private:
    Watchdog& watchdog_;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Made before the application object, so it also watches that object's end.
    Watchdog watchdog;
    QCoreApplication app(argc, argv);
    testenv::init();
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchdogFeed(watchdog));
    return RUN_ALL_TESTS();
}
