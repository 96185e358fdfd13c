/*
 * Shows open and save dialogs through a ModalDialog that goes with its parent, or, in test mode,
 * answers from a queue of names held in one process-wide state. Both paths record the directory
 * asked for, so lastDirectory reports it either way. setTestMode clears the queue and the pending
 * action, so tests switch it on before queuing names.
 */
#include "app/gui/file_dialog.h"

#include "app/gui/nested_loop.h"

#include <QFileDialog>
#include <QUrl>

#include <deque>
#include <utility>

namespace {
struct TestState
{
    bool on = false;
    std::deque<QString> names;
    QString lastDir;
    std::function<void()> whileShown;
};

TestState& state()
{
    static TestState s;
    return s;
}

QString answer(const QString& dir)
{
    TestState& s = state();
    s.lastDir = dir;
    // The pending action runs before a name is taken; an empty queue then answers with an empty
    // text, as a cancel does.
    actWhileShown(s.whileShown);
    if (s.names.empty())
        return QString();
    QString n = s.names.front();
    s.names.pop_front();
    return n;
}

// QFileDialog's static functions keep their dialog on the stack, which the
// parent's deletion during the dialog's loop would free. This one goes with
// its parent and is set up as those functions set theirs up.
QString ask(QWidget* parent, const QString& title, const QString& dir, const QString& filter, bool save)
{
    state().lastDir = dir;
    ModalDialog<QFileDialog> dialog(parent, title, dir, filter);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setSupportedSchemes({QStringLiteral("file")});
    if (save)
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A null get() means the dialog went with its parent during exec, which counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.get())
        return QString();
    const QUrl url = dialog->selectedUrls().value(0);
    // A local or empty URL becomes a path, empty when nothing was chosen; a URL of any other
    // scheme is returned as its text.
    return url.isLocalFile() || url.isEmpty() ? url.toLocalFile() : url.toString();
}
} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    if (state().on)
        return answer(dir);
    return ask(parent, title, dir, filter, false);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& dir, const QString& filter)
{
    if (state().on)
        return answer(dir);
    return ask(parent, title, dir, filter, true);
}

void FileDialog::setTestMode(bool on)
{
    state().on = on;
    state().names.clear();
    state().whileShown = nullptr;
}

void FileDialog::setNextFileName(const QString& name)
{
    state().names.push_back(name);
}

void FileDialog::setWhileNextShown(std::function<void()> action)
{
    state().whileShown = std::move(action);
}

QString FileDialog::lastDirectory()
{
    return state().lastDir;
}
