#pragma once
// The hourglass pointer while work runs. Uses nest, as Qt's override cursor
// does: the pointer stays until the outermost use ends, so a window that
// shows its own hourglass for a moment (a picking window opening, a
// conversion) leaves the pointer of longer work under way as it was. After all
// work the pointer is the normal one again.

namespace hourglass {

// The hourglass from construction until end() or destruction.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Gives this use up early (before a message box, say); does nothing the
    // second time.
    void end();

private:
    bool m_on = true;
};

// The uses under way; 0 when the pointer is the normal one.
int depth();

} // namespace hourglass
