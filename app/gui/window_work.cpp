#include "app/gui/window_work.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace {

// The windows whose work runs, once for each work.
std::vector<QPointer<QWidget>>& atWorkWindows()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

struct Marked
{
    QPointer<QObject> command;
    WindowWork::Refused when;
};

// Every control or action marked as a command, of every window. A work looks
// through these few rather than through all of its window's children.
std::vector<Marked>& markedCommands()
{
    static std::vector<Marked> commands;
    std::erase_if(commands, [](const Marked& m) { return m.command.isNull(); });
    return commands;
}

// The works under way. While there is one, every command refused while any
// work runs is held once for all of them.
int g_works = 0;

bool belongsTo(const QObject* c, const QWidget* window)
{
    for (const QObject* p = c->parent(); p; p = p->parent())
        if (p == window)
            return true;
    return false;
}

// The command's own state: a control in a disabled frame keeps its own.
bool isEnabled(const QObject* c)
{
    if (const auto* w = qobject_cast<const QWidget*>(c))
        return !w->testAttribute(Qt::WA_ForceDisabled);
    if (const auto* a = qobject_cast<const QAction*>(c))
        return a->isEnabled();
    return false;
}

void setEnabled(QObject* c, bool on)
{
    if (auto* w = qobject_cast<QWidget*>(c))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(c))
        a->setEnabled(on);
}

// A command held by one or more works: disabled, with the state it had
// before the first of them.
struct Held
{
    QPointer<QObject> command;
    bool enabled;
    int holds;
};

std::vector<Held>& heldCommands()
{
    static std::vector<Held> held;
    return held;
}

void hold(QObject* c)
{
    auto& held = heldCommands();
    std::erase_if(held, [](const Held& h) { return h.command.isNull(); });
    for (Held& h : held)
        if (h.command == c) {
            ++h.holds;
            return;
        }
    held.push_back({c, isEnabled(c), 1});
    setEnabled(c, false);
}

void letGo(QObject* c)
{
    auto& held = heldCommands();
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->command == c) {
            if (--it->holds == 0) {
                setEnabled(c, it->enabled);
                held.erase(it);
            }
            return;
        }
}

// Runs `act` on every command refused while any work runs.
void eachRefusedWhileBusy(void (*act)(QObject*))
{
    for (const Marked& m : markedCommands())
        if (m.when == WindowWork::Refused::WhileAnyWorkRuns)
            act(m.command);
}

} // namespace

WindowWork::WindowWork(QWidget* window) : m_window(window)
{
    if (g_works++ == 0)
        eachRefusedWhileBusy(&hold);
    if (!window)
        return;
    atWorkWindows().push_back(m_window);
    for (const Marked& m : markedCommands())
        if (belongsTo(m.command, window))
            block(m.command);
}

WindowWork::~WindowWork()
{
    for (const QPointer<QObject>& c : m_held)
        if (c)
            letGo(c);
    auto& windows = atWorkWindows();
    if (m_window) {
        if (auto it = std::find(windows.begin(), windows.end(), m_window); it != windows.end())
            windows.erase(it);
    }
    std::erase_if(windows, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (--g_works == 0)
        eachRefusedWhileBusy(&letGo);
}

void WindowWork::markCommand(QObject* command, Refused when)
{
    if (!command)
        return;
    auto& commands = markedCommands();
    if (std::any_of(commands.begin(), commands.end(), [command](const Marked& m) { return m.command == command; }))
        return;
    commands.push_back({command, when});
    // Made while work runs (a window opened meanwhile): refused already.
    if (when == Refused::WhileAnyWorkRuns && g_works > 0)
        hold(command);
}

bool WindowWork::atWork(const QWidget* w)
{
    if (!w)
        return false;
    for (const QPointer<QWidget>& window : atWorkWindows())
        if (window && (window == w || window->isAncestorOf(w)))
            return true;
    return false;
}

void WindowWork::block(QObject* c)
{
    if (!c)
        return;
    hold(c);
    m_held.emplace_back(c);
}

void WindowWork::release(QObject* c)
{
    auto it = std::find(m_held.begin(), m_held.end(), c);
    if (it == m_held.end())
        return;
    m_held.erase(it);
    letGo(c);
}
