#include "filter/gui/filter_page.h"

#include "filter/core/condition_table.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {
const char* const kCaptions[6] = {"过滤条件一  ", "过滤条件二  ", "过滤条件三  ",
                                  "过滤条件四  ", "过滤条件五  ", "过滤条件六  "};
}

QString FilterPage::caption(int index)
{
    return (index >= 0 && index < 6) ? QString::fromUtf8(kCaptions[index]) : QString();
}

FilterPage::FilterPage(int index, QWidget* parent) : QWidget(parent), m_index(index), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("SSTab2_page_%1").arg(index));
    // Frame captions are navy.
    setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 128); }"));
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(0, 1);
    m_grid->setRowStretch(1, 1);
    for (const filter::FrameSpec& f : filter::frameSpecs()) {
        if (f.page != index)
            continue;
        auto* box = new QGroupBox(QString::fromUtf8(f.caption), this);
        box->setObjectName(QString::fromLatin1(f.frame));
        auto* lines = new QVBoxLayout(box);
        lines->setObjectName(QString::fromLatin1(f.frame) + QStringLiteral("_lines"));
        lines->setSpacing(2);
        // 胆码数字 lies over 胆码 and is placed by the pages, not by the grid.
        if (QString::fromLatin1(f.frame) == QStringLiteral("Frame25"))
            continue;
        using P = filter::Place;
        const int row = (f.place == P::LowerLeft || f.place == P::LowerRight) ? 1 : 0;
        const int col = (f.place == P::UpperRight || f.place == P::LowerRight) ? 1 : 0;
        m_grid->addWidget(box, row, col, f.place == P::LeftFull ? 2 : 1, 1);
    }
}

QGroupBox* FilterPage::frame(const QString& name) const
{
    return findChild<QGroupBox*>(name, Qt::FindDirectChildrenOnly);
}

QVBoxLayout* FilterPage::frameLines(const QString& name) const
{
    QGroupBox* box = frame(name);
    return box ? qobject_cast<QVBoxLayout*>(box->layout()) : nullptr;
}
