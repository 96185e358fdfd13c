#pragma once
// For tests of what a user can do while a window's work yields to the event
// loop: an action run at the work's first yield, and a watch on what an
// action brings up meanwhile.

#include <QStringList>
#include <QTimer>

#include <functional>

namespace testenv {

// Runs `act` once, the first time the event loop runs while long work is
// under way (BusyGuard): the first yield of the work started after it.
class AtFirstYield
{
public:
    explicit AtFirstYield(std::function<void()> act);
    AtFirstYield(const AtFirstYield&) = delete;
    AtFirstYield& operator=(const AtFirstYield&) = delete;

    bool ran() const { return m_ran; }

private:
    QTimer m_timer;
    std::function<void()> m_act;
    bool m_ran = false;
};

// While it lives, every pop-up menu, modal window or new top-level window
// that comes up is closed and named in seen(). What was open when it was made
// is left alone.
class WindowWatch
{
public:
    WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Also looks once more, for a window that came up without a loop after it.
    QStringList seen();

private:
    void look();

    QTimer m_timer;
    QList<const QWidget*> m_before;
    QStringList m_seen;
};

} // namespace testenv
