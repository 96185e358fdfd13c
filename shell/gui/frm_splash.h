#pragma once

#include <QDialog>

#include <memory>

class DrawDatabase;
class QTimer;

// The splash window: shown while start-up runs, it opens the active play's
// draw table once and closes itself 2 s after it was first activated.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    bool activatedOnce() const { return m_activated; }
    int drawTableOpenings() const { return m_openings; }
    QTimer* timer() const { return m_timer; }

protected:
    bool event(QEvent* e) override;

private:
    void onActivate();

    QTimer* m_timer;
    bool m_activated = false;
    int m_openings = 0;
    std::unique_ptr<DrawDatabase> m_db;
};
