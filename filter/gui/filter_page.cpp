/*
 * Builds one filter page: a grid of two equally stretched columns and rows holding one group box
 * per frame that filter::pageFrames gives for the page index. Each box gets a vertical layout
 * named after its frame. Frames marked as lying over another are made as children of the page but
 * left out of the grid.
 */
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
    // Indexes outside 0..5 give an empty caption.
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
    for (const filter::FrameSpec& f : filter::pageFrames(index)) {
        auto* box = new QGroupBox(QString::fromUtf8(f.caption), this);
        box->setObjectName(QString::fromLatin1(f.frame));
        auto* lines = new QVBoxLayout(box);
        lines->setObjectName(QString::fromLatin1(f.frame) + QStringLiteral("_lines"));
        lines->setSpacing(2);
        // A frame laid over another is placed by the pages, not by the grid.
        if (f.over)
            continue;
        const filter::GridCell cell = filter::gridCell(f.place);
        // The column span is always 1; only the row span comes from gridCell.
        m_grid->addWidget(box, cell.row, cell.col, cell.rowSpan, 1);
    }
}

QGroupBox* FilterPage::frame(const QString& name) const
{
    // Only direct children are searched, and the frames are parented straight to the page.
    return findChild<QGroupBox*>(name, Qt::FindDirectChildrenOnly);
}
