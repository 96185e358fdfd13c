#pragma once
// The progress protocol seen from core code: long loops report their total
// and their current step and yield at the points where the system lets the
// user act. The window side implements it with the progress window; core code
// never runs the event loop itself.

#include <cstdint>

class Progress
{
public:
    virtual ~Progress() = default;
    // Total steps, 0 for a plain wait message.
    virtual void start(std::int64_t total) { (void)total; }
    // Steps done so far.
    virtual void setValue(std::int64_t current) { (void)current; }
    // Lets pending events run; false once the user has cancelled.
    virtual bool yield() { return true; }
    virtual void finish() {}
};

// A Progress that reports nowhere and never cancels.
inline Progress& noProgress()
{
    static Progress p;
    return p;
}
