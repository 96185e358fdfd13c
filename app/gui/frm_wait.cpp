#include "app/gui/frm_wait.h"

#include "app/core/globals.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {
QPointer<frmWait> g_wait;

// Client area 4395 x 960 twips; without the bar 400 twips lower and 1000 narrower.
constexpr QSize kFullSize(293, 64);
constexpr QSize kMessageSize(293 - 67, 64 - 27);
} // namespace

frmWait::frmWait(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(QStringLiteral("正在处理,请稍候..."), this)), pb1(new QProgressBar(this)),
      cmdCancel(new XpCmdButton(QStringLiteral("取消"), this)), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("进度条"));
    setAttribute(Qt::WA_DeleteOnClose);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPointSizeF(10.5);
    Label1->setFont(f);
    Label1->move(12, 10);
    Label1->adjustSize();
    pb1->setObjectName(QStringLiteral("pb1"));
    pb1->setTextVisible(false);
    pb1->setGeometry(12, 38, kFullSize.width() - 24, 16);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(kFullSize.width() - 12 - 64, 6, 64, 24);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &frmWait::tick);
    connect(cmdCancel, &QPushButton::clicked, this, &frmWait::cancel);
    load();
}

frmWait* frmWait::showWait(QWidget* owner)
{
    if (!g_wait)
        g_wait = new frmWait(owner ? owner : QApplication::activeWindow());
    g_wait->show();
    SetFormTop(g_wait);
    return g_wait;
}

void frmWait::unloadWait()
{
    if (frmWait* w = g_wait)
        w->unload();
}

frmWait* frmWait::current()
{
    return g_wait;
}

void frmWait::setMessage(const QString& text)
{
    Label1->setText(text);
    Label1->adjustSize();
}

void frmWait::load()
{
    m_pointer.emplace();
    gCancel = false;
    if (gProgress != 0) {
        pb1->setRange(0, gProgress);
        pb1->setValue(0);
        Timer1->start();
        gProgress = 0;
        setFixedSize(kFullSize);
    } else {
        pb1->hide();
        cmdCancel->hide();
        Timer1->stop();
        setFixedSize(kMessageSize);
    }
}

void frmWait::tick()
{
    // Runs only while the operation yields; the event loop is already running.
    pb1->setValue(std::clamp(gProgress, pb1->minimum(), pb1->maximum()));
}

void frmWait::cancel()
{
    gCancel = true;
    unload();
}

void frmWait::unload()
{
    if (g_wait == this)
        g_wait = nullptr;
    Timer1->stop();
    gProgress = 0;
    m_pointer.reset();
    close();
}

void frmWait::reject() {}

void frmWait::closeEvent(QCloseEvent* e)
{
    // Only the operation or Cancel closes it.
    if (e->spontaneous() && g_wait == this) {
        e->ignore();
        return;
    }
    // QDialog would route the close through reject(), which does nothing here.
    QWidget::closeEvent(e);
}

namespace {
// The works that keep the window g_shared open.
QPointer<frmWait> g_shared;
int g_sharers = 0;
} // namespace

WaitProgress::~WaitProgress()
{
    if (m_work)
        finish();
}

void WaitProgress::start(std::int64_t total)
{
    if (!m_work)
        m_work.emplace(m_owner);
    frmWait* open = frmWait::current();
    if (open && open == m_window) {
        // Started again while its window is open: the window only comes forward.
        if (m_opened)
            gProgress = std::int32_t(total);
        frmWait::showWait(m_owner);
    } else {
        // Opens the window, or shares the one that earlier work keeps open.
        m_opened = !open;
        if (m_opened)
            gProgress = std::int32_t(total);
        m_window = frmWait::showWait(m_owner);
        if (g_shared != m_window) {
            g_shared = m_window;
            g_sharers = 0;
        }
        ++g_sharers;
    }
    QCoreApplication::processEvents();
}

bool WaitProgress::drivesWindow() const
{
    return m_opened && m_window && m_window == frmWait::current();
}

void WaitProgress::setValue(std::int64_t current)
{
    if (drivesWindow())
        gProgress = std::int32_t(current);
}

bool WaitProgress::yield()
{
    QCoreApplication::processEvents();
    return !gCancel;
}

void WaitProgress::setMessage(const QString& text)
{
    if (drivesWindow())
        m_window->setMessage(text);
}

void WaitProgress::finish()
{
    // After Cancel the window is gone, or belongs to later work.
    if (m_window && m_window == frmWait::current() && m_window == g_shared && --g_sharers == 0)
        frmWait::unloadWait();
    m_window = nullptr;
    m_opened = false;
    m_work.reset();
}
