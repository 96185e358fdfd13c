#pragma once
// The common file dialog, replaceable in tests by queued answers. The dialog
// runs a nested event loop: see nested_loop.h for code that goes on with its
// window afterwards.

#include <QString>

#include <functional>

class QWidget;

class FileDialog
{
public:
    // `filter` in Qt's form, for example "Text(*.txt)". An empty result means
    // cancelled, also when the parent was deleted while the dialog was open.
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter);
    // Asks before overwriting an existing file.
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter);

    // Test mode: no dialog is shown; the queued names are returned in order
    // (an empty text once the queue is empty).
    static void setTestMode(bool on);
    static void setNextFileName(const QString& name);
    // The next dialog runs `action` while it is shown, as if the user did it
    // meanwhile; what the action closes is deleted before the dialog answers
    // from the queue, so callers meet a window that is gone after the dialog.
    static void setWhileNextShown(std::function<void()> action);
    // The directory the last dialog was opened in (tests check it).
    static QString lastDirectory();
};
