#pragma once
// Work of one window that lets the event loop run before it is done: a fill
// behind the progress window, a check with its own bar, a page fetch. Whatever
// the user does meanwhile must not meet the work half done. From the work's
// start to its end:
// - it holds the BusyGuard: no window closes and no other long work starts;
// - the window is at work: every control or action the window marked as one
//   of its commands is disabled, and what cannot be disabled (a grid's menu
//   and double click, Enter in a box, an operation another window calls)
//   asks atWork() and is refused.
// A command is marked once, where its control is made, so a command added
// later is refused during the work like all the others.

#include "app/core/busy_guard.h"

#include <QPointer>

#include <utility>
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

    // `command`, a control or an action of a window, is one of its commands.
    static void markCommand(QObject* command);
    // Work of the window that holds `w` (w itself or a window around it) runs.
    static bool atWork(const QWidget* w);

    // `c` takes no input until the work ends or it is released.
    void block(QObject* c);
    // `c` as it was before, while the work goes on.
    void release(QObject* c);

private:
    BusyGuard m_guard;
    QPointer<QWidget> m_window;
    std::vector<std::pair<QPointer<QObject>, bool>> m_states;
};
