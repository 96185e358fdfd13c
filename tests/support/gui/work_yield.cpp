/*
 * AtFirstYield polls at every event-loop pass until BusyGuard reports work under way, then runs
 * its action once. WindowWatch takes a snapshot of the shown top-level windows, and every five
 * milliseconds it closes and records any other shown one.
 */
#include "work_yield.h"

#include "app/core/busy_guard.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace testenv {

AtFirstYield::AtFirstYield(std::function<void()> act) : m_act(std::move(act))
{
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // A zero-interval timer fires on each pass of the event loop, so the first pass during
        // busy work triggers the action. m_ran keeps a queued second timeout from running it
        // again.
        if (m_ran || !BusyGuard::isBusy())
            return;
        m_ran = true;
        m_timer.stop();
        m_act();
    });
    m_timer.start();
}

namespace {
QList<const QWidget*> shownTopLevels()
{
    QList<const QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out << w;
    return out;
}
} // namespace

WindowWatch::WindowWatch() : m_before(shownTopLevels())
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start();
}

QStringList WindowWatch::seen()
{
    look();
    return m_seen;
}

void WindowWatch::look()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The progress window comes and goes with the work itself.
        if (!w->isVisible() || m_before.contains(w) || w->objectName() == QLatin1String("frmWait"))
            continue;
        m_seen << QString::fromLatin1(w->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    }
}

} // namespace testenv
