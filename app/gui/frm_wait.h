#pragma once
// The progress window: a bar that follows gProgress every 300 ms, or only a
// wait message when the total is 0, and a Cancel button that sets gCancel.
// The operation stores its total in gProgress, shows the window, writes its
// step count into gProgress while it yields, and unloads the window at the end.

#include "app/core/progress.h"
#include "app/gui/hourglass.h"
#include "app/gui/window_work.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QLabel;
class QProgressBar;
class QTimer;
class XpCmdButton;

class frmWait : public QDialog
{
    Q_OBJECT
public:
    // Shows the one progress window (modeless); its load reads gProgress.
    // While it is open a second call only raises it.
    static frmWait* showWait(QWidget* owner = nullptr);
    // Unloads it if it is open; nothing when it is closed (after Cancel).
    static void unloadWait();
    static frmWait* current();

    void setMessage(const QString& text);
    QProgressBar* bar() const { return pb1; }
    QLabel* label() const { return Label1; }
    XpCmdButton* cancelButton() const { return cmdCancel; }
    QTimer* timer() const { return Timer1; }

public slots:
    void reject() override; // Esc does not close it

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmWait(QWidget* owner);
    void load();
    void tick();
    void cancel();
    void unload();

    QLabel* Label1;
    QProgressBar* pb1;
    XpCmdButton* cmdCancel;
    QTimer* Timer1;
    // The hourglass while the window is up; the work may hold its own.
    std::optional<hourglass::Scope> m_pointer;
};

// The Progress of core loops shown with the progress window; every long
// operation drives the window through it. From start() to finish() the work
// is its owner window's work (WindowWork): busy, the owner's commands refused.
// There is one progress window. Work that starts while earlier work has it
// open (a window opened meanwhile builds its table) shares it: the window
// keeps the total, steps and message of the work that opened it, and closes
// when the last work that shares it finishes, or at Cancel.
class WaitProgress : public Progress
{
public:
    // `owner`: the window whose work this is, and the progress window's parent.
    explicit WaitProgress(QWidget* owner = nullptr) : m_owner(owner) {}
    ~WaitProgress() override;
    WaitProgress(const WaitProgress&) = delete;
    WaitProgress& operator=(const WaitProgress&) = delete;
    void start(std::int64_t total) override;
    void setValue(std::int64_t current) override;
    bool yield() override;
    void finish() override;
    // The wait message of the window this work opened.
    void setMessage(const QString& text);

private:
    // The window is open and shows this work's steps.
    bool drivesWindow() const;

    QWidget* m_owner;
    std::optional<WindowWork> m_work;
    QPointer<frmWait> m_window; // the window this work keeps open
    bool m_opened = false;      // this work opened it
};
