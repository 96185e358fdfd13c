/*
 * Keeps a single registry of the main window's child windows and modal dialogs, keyed by name.
 * Subsystems register factories; openChild either brings an open window forward or builds one
 * through its factory, wraps it in a sub-window of the MDI area (or shows it on its own when there
 * is none) and records it in m_open. Entries hold QPointers, so a deleted window reads as not
 * open. m_building marks names whose factory is still running, so that opening or closing them
 * again is refused until it returns.
 */
#include "app/gui/window_registry.h"

#include "app/core/busy_guard.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A sub-window that lets the registry know when it really closed, and that
// refuses to close while long work runs.
class ChildSubWindow : public QMdiSubWindow
{
public:
    using QMdiSubWindow::QMdiSubWindow;
    // Set by the registry to erase the window's entry; it runs only after a close has been
    // accepted.
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // While long work runs, the close is ignored, so both the window and its entry stay.
        if (BusyGuard::isBusy()) {
            e->ignore();
            return;
        }
        QMdiSubWindow::closeEvent(e);
        if (e->isAccepted() && onClosed)
            onClosed();
    }
};

} // namespace

WindowRegistry& WindowRegistry::instance()
{
    // Created on first use and shared by every caller.
    static WindowRegistry r;
    return r;
}

void WindowRegistry::setMdiArea(QMdiArea* area)
{
    m_area = area;
}

void WindowRegistry::registerChild(const QString& name, ChildFactory factory, bool maximised)
{
    // Registering a name again replaces its factory and its maximised flag.
    m_childFactories[name] = std::move(factory);
    m_maximised[name] = maximised;
}

void WindowRegistry::registerDialog(const QString& name, DialogRunner runner)
{
    m_dialogs[name] = std::move(runner);
}

QWidget* WindowRegistry::find(const QString& name) const
{
    auto it = m_open.find(name);
    // A QPointer turns null once its widget is deleted, so a stale entry counts as not open.
    if (it == m_open.end() || !it->second.widget)
        return nullptr;
    return it->second.widget;
}

QWidget* WindowRegistry::openChild(const QString& name)
{
    if (QWidget* w = find(name)) {
        // The entry exists because find succeeded; it has no sub-window when the window was opened
        // without an MDI area.
        if (auto sub = m_open[name].sub) {
            if (m_area)
                m_area->setActiveSubWindow(sub);
            sub->show();
            sub->raise();
        } else {
            SetFormTop(w);
        }
        w->setFocus();
        return w;
    }
    auto f = m_childFactories.find(name);
    // A name already being built returns nullptr, so a request made while the factory yields to
    // the event loop cannot start a second build.
    if (f == m_childFactories.end() || m_building.count(name) != 0)
        return nullptr;
    QWidget* w = nullptr;
    {
        m_building.insert(name);
        // The destructor takes the name out of m_building when this block ends, whether the
        // factory returns or throws.
        struct Built
        {
            std::set<QString>& building;
            const QString& name;
            ~Built() { building.erase(name); }
        } built{m_building, name};
        // A copy: the factory's own yield may register the factories afresh.
        const ChildFactory factory = f->second;
        w = factory();
    }
    if (!w)
        return nullptr;
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    Entry e;
    e.widget = w;
    // Present for every name with a factory, since registerChild sets both maps together.
    const bool maximised = m_maximised[name];
    if (m_area) {
        auto* sub = new ChildSubWindow;
        sub->setWidget(w);
        // Closing the sub-window deletes it and the child widget with it, which nulls the entry's
        // QPointers.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(w->windowTitle());
        sub->setWindowIcon(w->windowIcon());
        QObject::connect(w, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // The name is captured by value, so the entry is erased even after the caller's string is
        // gone.
        sub->onClosed = [this, name] { m_open.erase(name); };
        m_area->addSubWindow(sub);
        e.sub = sub;
        m_open[name] = e;
        if (maximised) {
            sub->showMaximized();
        } else {
            // In its normal size a window never makes the area scroll; what
            // does not fit then scrolls inside it.
            sub->resize(sub->sizeHint().boundedTo(m_area->viewport()->size()));
            sub->show();
        }
        m_area->setActiveSubWindow(sub);
    } else {
        // Without an area the window is top-level and has no close notification; its entry is only
        // seen as closed once its QPointer turns null.
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_open[name] = e;
        if (maximised)
            w->showMaximized();
        else
            w->show();
    }
    w->setFocus();
    return w;
}

bool WindowRegistry::closeChild(const QString& name)
{
    if (m_building.count(name) != 0)
        return false;
    auto it = m_open.find(name);
    if (it == m_open.end())
        return true;
    // The entry is copied because closing can run onClosed, which erases it from m_open and would
    // leave the iterator dangling.
    Entry e = it->second;
    bool closed = false;
    if (e.sub)
        closed = e.sub->close();
    else if (e.widget)
        closed = e.widget->close();
    else
        closed = true;
    // Erasing again after onClosed has already erased the entry has no effect.
    if (closed)
        m_open.erase(name);
    return closed;
}

void WindowRegistry::runDialog(const QString& name, QWidget* parent)
{
    auto it = m_dialogs.find(name);
    if (it != m_dialogs.end())
        it->second(parent);
}

void WindowRegistry::reset()
{
    // Deleting directly skips close handling, so onClosed never erases entries while this loop
    // runs.
    for (auto& [name, e] : m_open) {
        if (e.sub)
            delete e.sub.data();
        else if (e.widget)
            delete e.widget.data();
    }
    m_open.clear();
    m_building.clear();
    m_childFactories.clear();
    m_maximised.clear();
    m_dialogs.clear();
}

void SetFormTop(QWidget* w)
{
    if (!w)
        return;
    QWidget* top = w;
    // Inside the MDI area it is the sub-window frame that has to be raised, not the widget it
    // holds.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        top = sub;
    top->raise();
    top->activateWindow();
}

void UnloadAnaForms()
{
    if (BusyGuard::isBusy())
        return;
    static const char* const order[] = {"frmYiLou",   "frmYiLouList", "frmZxYiLou", "frmWheel",
                                        "frmAnaGrid", "frmAnaChart",  "frmFollow"};
    for (const char* name : order)
        WindowRegistry::instance().closeChild(QString::fromLatin1(name));
}
