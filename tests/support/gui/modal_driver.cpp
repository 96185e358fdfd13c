/*
 * Polls every five milliseconds for the awaited modal window while the code under test runs its
 * own loop. A driver moves from Waiting to Driving once, then to Ran or Failed, and later polls do
 * nothing. Each failure reports through QTest::qFail and closes the modal window, so the loop that
 * opened it returns.
 */
#include "modal_driver.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace testenv {

namespace {
constexpr int kPollMs = 5;

// Closes a modal window so that its loop returns; a dialog is rejected, as
// its close button would.
void closeModal(QWidget* modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// A pop-up menu runs its loop above whatever modal window opened it.
QWidget* activeModal()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}
} // namespace

ModalDriver::ModalDriver(QString what, std::function<QWidget*(QWidget*)> find, std::function<void(QWidget*)> drive,
                         int boundMs)
    : m_what(std::move(what)), m_find(std::move(find)), m_drive(std::move(drive)), m_boundMs(boundMs),
      m_timer(std::make_unique<QTimer>())
{
    m_timer->setInterval(kPollMs);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { poll(); });
    m_timer->start();
}

ModalDriver::~ModalDriver()
{
    m_timer->stop();
    if (m_state == State::Waiting)
        fail(QStringLiteral("%1 never came up").arg(m_what));
}

void ModalDriver::poll()
{
    if (m_state != State::Waiting)
        return;
    QWidget* modal = activeModal();
    QWidget* dialog = modal ? m_find(modal) : nullptr;
    if (!dialog) {
        // The wait is counted in poll steps, not measured. A bound of 5000 ms means 1000 polls,
        // and a slow event loop stretches the real time.
        m_waitedMs += kPollMs;
        if (m_waitedMs < m_boundMs)
            return;
        m_timer->stop();
        if (modal) {
            fail(QStringLiteral("%1 did not come up within %2 ms; %3 was in the way")
                     .arg(m_what)
                     .arg(m_boundMs)
                     .arg(QLatin1String(modal->metaObject()->className())));
            closeModal(modal);
        } else {
            fail(QStringLiteral("%1 did not come up within %2 ms").arg(m_what).arg(m_boundMs));
        }
        return;
    }
    // The timer stops before driving, so a modal opened by the drive itself is never taken for
    // this one.
    m_timer->stop();
    m_state = State::Driving;
    // The guard turns null if the drive deletes the dialog, so the checks after it never touch a
    // freed widget.
    const QPointer<QWidget> guard(dialog);
    m_drive(dialog);
    // A check that failed inside the drive returned from it early.
    if (QTest::currentTestFailed()) {
        m_state = State::Failed;
        if (guard && guard->isVisible())
            closeModal(guard);
        return;
    }
    if (guard && guard->isVisible()) {
        fail(QStringLiteral("%1 was still open after the test drove it").arg(m_what));
        closeModal(guard);
        return;
    }
    m_state = State::Ran;
}

void ModalDriver::fail(const QString& message)
{
    m_state = State::Failed;
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace testenv
