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

// Every control or action marked as a command, of every window. A work looks
// through these few rather than through all of its window's children.
std::vector<QPointer<QObject>>& markedCommands()
{
    static std::vector<QPointer<QObject>> commands;
    return commands;
}

bool belongsTo(const QObject* c, const QWidget* window)
{
    for (const QObject* p = c->parent(); p; p = p->parent())
        if (p == window)
            return true;
    return false;
}

bool isEnabled(const QObject* c)
{
    if (const auto* w = qobject_cast<const QWidget*>(c))
        return w->isEnabled();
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

} // namespace

WindowWork::WindowWork(QWidget* window) : m_window(window)
{
    if (!window)
        return;
    atWorkWindows().push_back(m_window);
    auto& commands = markedCommands();
    std::erase_if(commands, [](const QPointer<QObject>& c) { return c.isNull(); });
    for (const QPointer<QObject>& c : commands)
        if (belongsTo(c, window))
            block(c);
}

WindowWork::~WindowWork()
{
    for (auto& [c, on] : m_states)
        if (c)
            setEnabled(c, on);
    auto& windows = atWorkWindows();
    if (m_window) {
        if (auto it = std::find(windows.begin(), windows.end(), m_window); it != windows.end())
            windows.erase(it);
    }
    std::erase_if(windows, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

void WindowWork::markCommand(QObject* command)
{
    if (!command)
        return;
    auto& commands = markedCommands();
    std::erase_if(commands, [](const QPointer<QObject>& c) { return c.isNull(); });
    if (std::find(commands.begin(), commands.end(), command) == commands.end())
        commands.emplace_back(command);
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
    m_states.emplace_back(c, isEnabled(c));
    setEnabled(c, false);
}

void WindowWork::release(QObject* c)
{
    for (auto it = m_states.begin(); it != m_states.end(); ++it)
        if (it->first == c) {
            setEnabled(c, it->second);
            m_states.erase(it);
            return;
        }
}
