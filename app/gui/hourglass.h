#pragma once
// The hourglass pointer. Qt's override cursor is a stack; the system's pointer
// is a single switch, so setting it twice and restoring once restores it.

namespace hourglass {
void set();
void restore();

// Sets the hourglass for a scope.
class Scope
{
public:
    Scope() { set(); }
    ~Scope() { restore(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};
} // namespace hourglass
