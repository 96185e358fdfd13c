#pragma once
// The child windows of the main window: one instance each, opened or, when
// already open, brought to the front. Each subsystem registers a factory for
// its windows; the main window only knows them by name.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

#include <QMdiArea>
class QMdiSubWindow;

class WindowRegistry
{
public:
    using ChildFactory = std::function<QWidget*()>;
    using DialogRunner = std::function<void(QWidget* parent)>;

    static WindowRegistry& instance();

    void setMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return m_area; }

    void registerChild(const QString& name, ChildFactory factory, bool maximised = true);
    void registerDialog(const QString& name, DialogRunner runner);
    bool hasChild(const QString& name) const { return m_childFactories.count(name) != 0; }
    bool hasDialog(const QString& name) const { return m_dialogs.count(name) != 0; }

    // Opens the window (loading it) or activates the open one. Nullptr when
    // no factory is registered, and while the window is being built: a window
    // may yield to the event loop as it loads, and a request meanwhile (the
    // menu and the toolbar, a double click) must not build a second one.
    QWidget* openChild(const QString& name);
    // The open window, or nullptr (also while it is being built).
    QWidget* find(const QString& name) const;
    template <typename T> T* findAs(const QString& name) const { return qobject_cast<T*>(find(name)); }
    // Closes the open window (its own close handling runs). False when it
    // refused, or when it is still being built.
    bool closeChild(const QString& name);
    // Shows a registered modal dialog; returns when it has closed.
    void runDialog(const QString& name, QWidget* parent);

    // Forgets every open window and factory (tests).
    void reset();

private:
    struct Entry
    {
        QPointer<QWidget> widget;
        QPointer<QMdiSubWindow> sub;
    };
    QPointer<QMdiArea> m_area;
    std::map<QString, ChildFactory> m_childFactories;
    std::map<QString, bool> m_maximised;
    std::map<QString, DialogRunner> m_dialogs;
    std::map<QString, Entry> m_open;
    std::set<QString> m_building;
};

// Brings a window to the top of the window order and activates it, without
// moving or sizing it.
void SetFormTop(QWidget* w);

// Closes the analysis and selection windows, in the system's order, before the
// draw history changes; a window that is not open is left alone and a window
// that refuses is passed over.
void UnloadAnaForms();
