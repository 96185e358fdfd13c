// Qt Test stops a test function that runs longer than QTEST_FUNCTION_TIMEOUT
// milliseconds and names it, but waits five minutes by default. Every window
// test gets the limit of the GoogleTest main (QUORVANE_TEST_TIMEOUT seconds,
// else 60), run by ctest or by hand; a value set by hand stays. This file is
// linked as an object file, and Qt reads the variable only once the tests
// start, after this static set-up.
#include <cstdlib>
#include <string>

namespace {
const bool kFunctionTimeoutSet = [] {
    const char* text = std::getenv("QUORVANE_TEST_TIMEOUT");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    const std::string milliseconds = std::to_string((seconds > 0 ? seconds : 60) * 1000);
    setenv("QTEST_FUNCTION_TIMEOUT", milliseconds.c_str(), 0);
    return true;
}();
} // namespace
