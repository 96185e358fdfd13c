#include "app/gui/frm_wait.h"

#include "app/core/globals.h"
#include "app/gui/hourglass.h"
#include "app/gui/window_registry.h"
#include "app/gui/xp_cmd_button.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QPointer<frmWait> g_wait;
}

frmWait::frmWait(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_label(new QLabel(QStringLiteral("正在处理,请稍候..."), this)), m_bar(new QProgressBar(this)),
      m_cancel(new XpCmdButton(QStringLiteral("取消"), this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("进度条"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_label->setObjectName(QStringLiteral("Label1"));
    QFont f = m_label->font();
    f.setPointSizeF(10.5);
    m_label->setFont(f);
    m_bar->setObjectName(QStringLiteral("pb1"));
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(300);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(m_label, 1);
    top->addWidget(m_cancel);
    layout->addLayout(top);
    layout->addWidget(m_bar);
    connect(m_timer, &QTimer::timeout, this, &frmWait::tick);
    connect(m_cancel, &QPushButton::clicked, this, &frmWait::cancel);
    load();
}

frmWait* frmWait::showWait(QWidget* owner)
{
    if (!g_wait)
        g_wait = new frmWait(owner);
    g_wait->show();
    SetFormTop(g_wait);
    return g_wait;
}

void frmWait::unloadWait()
{
    if (g_wait)
        g_wait->close();
    gProgress = 0;
    hourglass::restore();
}

frmWait* frmWait::current()
{
    return g_wait;
}

void frmWait::setMessage(const QString& text)
{
    m_label->setText(text);
}

void frmWait::load()
{
    hourglass::set();
    gCancel = false;
    if (gProgress != 0) {
        m_bar->setRange(0, gProgress);
        m_bar->setValue(0);
        m_timer->start();
        gProgress = 0;
    } else {
        m_bar->hide();
        m_cancel->hide();
        m_timer->stop();
    }
    adjustSize();
    setFixedSize(sizeHint());
}

void frmWait::tick()
{
    m_bar->setValue(std::min(gProgress, m_bar->maximum()));
}

void frmWait::cancel()
{
    gCancel = true;
    hourglass::restore();
    close();
}

void frmWait::closeEvent(QCloseEvent* e)
{
    gProgress = 0;
    hourglass::restore();
    m_timer->stop();
    QDialog::closeEvent(e);
}

WaitProgress::~WaitProgress()
{
    if (m_open)
        finish();
}

void WaitProgress::start(std::int64_t total)
{
    gProgress = std::int32_t(total);
    frmWait::showWait(m_owner);
    m_open = true;
    QCoreApplication::processEvents();
}

void WaitProgress::setValue(std::int64_t current)
{
    gProgress = std::int32_t(current);
}

bool WaitProgress::yield()
{
    QCoreApplication::processEvents();
    return !gCancel;
}

void WaitProgress::finish()
{
    m_open = false;
    frmWait::unloadWait();
}
