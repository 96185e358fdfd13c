#pragma once
// Menus, modal dialogs, message boxes, file dialogs and waits for the network
// run a nested event loop, in which the window that opened them can be closed
// and deleted. Code that goes on with the window afterwards takes a guard on it
// (or on the widget it goes on with) before the call and returns at once when
// the guard reports it gone:
//
//     const LoopGuard guard(this);
//     MessageBox::notice(this, text);
//     if (guard.gone())
//         return;
//     txtStart->setFocus();
//
// A helper that only has the parent it was given guards that parent. (A box or
// file dialog goes with its parent and then answers Cancel or no file; the
// guard does not lean on that.) Long work that yields through WaitProgress
// needs no guard: the BusyGuard it holds refuses every close until the work
// ends.

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

#include <functional>
#include <utility>

class LoopGuard
{
public:
    // A null owner is never gone: there is no window to lose.
    explicit LoopGuard(const QObject* owner) : m_owner(owner), m_watched(owner != nullptr) {}

    bool gone() const { return m_watched && m_owner.isNull(); }

private:
    QPointer<const QObject> m_owner;
    bool m_watched;
};

// A modal dialog of our own, made on the heap with the window that opens it as
// parent. When that window is deleted while the dialog runs, the dialog goes
// with it (a dialog on the stack would be freed twice) and exec() answers
// Rejected; otherwise the dialog is deleted with this holder.
template <typename Dialog> class ModalDialog
{
public:
    template <typename... Args> explicit ModalDialog(Args&&... args) : m_dialog(new Dialog(std::forward<Args>(args)...))
    {}
    ~ModalDialog() { delete m_dialog.data(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    int exec() { return m_dialog ? m_dialog->exec() : int(QDialog::Rejected); }
    // Null once the dialog went with its parent.
    Dialog* get() const { return m_dialog.data(); }
    Dialog* operator->() const { return m_dialog.data(); }

private:
    QPointer<Dialog> m_dialog;
};

// The test seams of boxes and dialogs: runs the action queued for the next one
// as if the user did it while it was shown, then deletes what the action
// closed, as the box's own loop would, so the caller meets a window that is
// gone afterwards.
inline void actWhileShown(std::function<void()>& queued)
{
    if (const std::function<void()> action = std::exchange(queued, nullptr)) {
        action();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
