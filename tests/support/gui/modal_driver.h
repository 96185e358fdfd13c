#pragma once
// Drives the next modal dialog (or pop-up menu) of a type as a user would,
// while the handler under test runs its loop:
//
//     auto add = testenv::whenModal<frmBaseDataAdd>("the add dialog", [&](frmBaseDataAdd& d) {
//         d.findChild<QLineEdit*>("txtItem")->setText("2002003");
//         testenv::control<QPushButton>(d, "command1")->click();
//     });
//     w.toolbarClick("add");
//     QVERIFY(add.ran());
//
// Every wait has a bound. When no such dialog comes up within it, when another
// modal window is in the way, or when the dialog is still open once the drive
// returned, the test fails naming what it waited for and the modal window is
// closed, so the handler's loop returns instead of hanging the test.

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QTimer;

namespace testenv {

// The bound of a window test's waits.
inline constexpr int kWaitBoundMs = 5000;

class ModalDriver
{
public:
    // `find` answers the active modal window when it is the one awaited.
    ModalDriver(QString what, std::function<QWidget*(QWidget*)> find, std::function<void(QWidget*)> drive, int boundMs);
    // Fails the test when the dialog never came up.
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // Whether the drive ran to its end.
    bool ran() const { return m_state == State::Ran; }

private:
    enum class State
    {
        Waiting,
        Driving,
        Ran,
        Failed
    };
    void poll();
    void fail(const QString& message);

    QString m_what;
    std::function<QWidget*(QWidget*)> m_find;
    std::function<void(QWidget*)> m_drive;
    int m_boundMs;
    int m_waitedMs = 0;
    State m_state = State::Waiting;
    std::unique_ptr<QTimer> m_timer;
};

template <typename Dialog, typename Drive>
ModalDriver whenModal(const QString& what, Drive drive, int boundMs = kWaitBoundMs)
{
    return ModalDriver(
        what, [](QWidget* modal) -> QWidget* { return qobject_cast<Dialog*>(modal); },
        [drive = std::move(drive)](QWidget* modal) mutable { drive(*static_cast<Dialog*>(modal)); }, boundMs);
}

} // namespace testenv
