/*
 * Nested guards raise one shared depth, and isBusy holds while any lives.
 */
#include "app/core/busy_guard.h"

namespace {
int depth = 0;
}

BusyGuard::BusyGuard()
{
    ++depth;
}

BusyGuard::~BusyGuard()
{
    --depth;
}

bool BusyGuard::isBusy()
{
    return depth > 0;
}
