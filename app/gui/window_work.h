#pragma once
// Work of one window that lets the event loop run before it is done: a fill
// behind the progress window, a check with its own bar, a page fetch. Whatever
// the user does meanwhile must not meet the work half done. From the work's
// start to its end:
// - it holds the BusyGuard: no window closes and no other long work starts;
// - the window is at work: every control or action the window marked as one
//   of its commands is disabled, and what cannot be disabled (a grid's menu
//   and double click, Enter in a box, an operation another window calls)
//   asks atWork() and is refused;
// - a command that is refused while any long work runs (a bet-list command,
//   a main-window command that closes windows or ends the program) shows
//   disabled in every window, as long as any work runs.
// A command is marked once, where its control is made, so a command added
// later is refused during the work like all the others. Works may overlap and
// nest: a command is disabled while any work holds it and gets back exactly
// the state it had before the first of them.

#include "app/core/busy_guard.h"

#include <QPointer>

#include <vector>

class QObject;
class QWidget;

class WindowWork
{
public:
    explicit WindowWork(QWidget* window);
    ~WindowWork();
    WindowWork(const WindowWork&) = delete;
    WindowWork& operator=(const WindowWork&) = delete;

    // When a marked command is refused.
    enum class Refused
    {
        WhileItsWindowWorks,
        WhileAnyWorkRuns,
    };

    // `command`, a control or an action of a window, is one of its commands.
    static void markCommand(QObject* command, Refused when = Refused::WhileItsWindowWorks);
    // Work of the window that holds `w` (w itself or a window around it) runs.
    static bool atWork(const QWidget* w);

    // `c` takes no input until the work ends or it is released.
    void block(QObject* c);
    // `c` as this work found it, while the work goes on (unless other work
    // holds it too).
    void release(QObject* c);

private:
    BusyGuard m_guard;
    QPointer<QWidget> m_window;
    std::vector<QPointer<QObject>> m_held;
};
