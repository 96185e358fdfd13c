/*
 * Builds the frameless splash dialog: a painted banner with the program's name and version above
 * the maker line, plus a single-shot 2000 ms timer wired to close it. The first activation,
 * whether it arrives as a Show or a WindowActivate event, starts the timer. When gTableName names
 * a play, that activation also opens the draw database and reads the play's draws, counting a
 * successful read. The dialog deletes itself once closed.
 */
#include "shell/gui/frm_splash.h"

#include "app/core/globals.h"
#include "app/core/settings.h"
#include "shell/version.h"
#include "store/core/draw_database.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Paints the banner at the given size: a horizontal green gradient over the whole area, with the
// bold 26-point title and version centred on it.
QPixmap banner(const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0, 120, 60));
    g.setColorAt(1, QColor(120, 200, 120));
    p.fillRect(QRect(QPoint(0, 0), size), g);
    QFont f = p.font();
    f.setPointSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("3D彩青禾 ") + programVersion());
    return pm;
}
} // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    // Because the timer's close also destroys the dialog, any pointer to it goes stale after
    // close; Main watches it through a QPointer for this reason.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(banner(QSize(420, 140)));
    layout->addWidget(picture);
    auto* label = new QLabel(settings::makerName() + QStringLiteral("  ") + settings::makerUrl(), this);
    label->setObjectName(QStringLiteral("lblMaker"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(2000);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);
}

frmSplash::~frmSplash() = default;

bool frmSplash::event(QEvent* e)
{
    // Both events can arrive for one showing; onActivate's flag limits the work to the first of
    // them.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        onActivate();
    return QDialog::event(e);
}

void frmSplash::onActivate()
{
    if (m_activated)
        return;
    m_activated = true;
    m_timer->start();
    if (gTableName.isEmpty())
        return;
    // The draw table is opened once; a failure is passed over.
    m_db = std::make_unique<DrawDatabase>();
    // The table counts as opened only when the connection opened and the read succeeded; a play
    // with no draws still counts, since an empty list is not nullopt.
    if (m_db->isOpen() && m_db->allDraws(gTableName))
        ++m_openings;
}
