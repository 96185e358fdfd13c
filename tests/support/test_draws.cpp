/*
 * Builds a Draw from C strings, turning each null pointer into a null QString.
 */
#include "test_draws.h"

namespace testenv {

Draw draw(int issue, const char* number, const char* machine, const char* ballSet, const char* trial)
{
    auto text = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    return Draw{issue, text(number), text(machine), text(ballSet), text(trial)};
}

} // namespace testenv
