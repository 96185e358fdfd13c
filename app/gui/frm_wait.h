#pragma once
// The progress window: a bar that follows gProgress every 300 ms, or only a
// wait message when the total is 0, and a Cancel button that sets gCancel.

#include "app/core/progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;
class XpCmdButton;

class frmWait : public QDialog
{
    Q_OBJECT
public:
    // Shows the one progress window (modeless); its load reads gProgress.
    static frmWait* showWait(QWidget* owner = nullptr);
    // Unloads it if it is open.
    static void unloadWait();
    static frmWait* current();

    void setMessage(const QString& text);
    QProgressBar* bar() const { return m_bar; }
    QLabel* label() const { return m_label; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    explicit frmWait(QWidget* owner);
    void load();
    void tick();
    void cancel();

    QLabel* m_label;
    QProgressBar* m_bar;
    XpCmdButton* m_cancel;
    QTimer* m_timer;
};

// The Progress of core loops shown with the progress window.
class WaitProgress : public Progress
{
public:
    explicit WaitProgress(QWidget* owner = nullptr) : m_owner(owner) {}
    ~WaitProgress() override;
    void start(std::int64_t total) override;
    void setValue(std::int64_t current) override;
    bool yield() override;
    void finish() override;

private:
    QWidget* m_owner;
    bool m_open = false;
};
