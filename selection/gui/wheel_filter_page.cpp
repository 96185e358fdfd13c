/*
 * Builds each filter page from one table of frames. The constructor walks kFrames and, for every
 * entry of its own page index, makes a group box with the entry's object name, caption and an
 * empty inner grid. It then places the box in the page grid at the entry's row and column. frame()
 * and frameGrid() find these boxes again by object name, so the names in kFrames are how the
 * window reaches a frame.
 */
#include "selection/gui/wheel_filter_page.h"

#include <QGridLayout>
#include <QGroupBox>

namespace {
// One condition frame: the page it belongs to, its object name, its caption and its cell in the
// page grid. A rowSpan of 2 makes it fill both rows of its column.
struct FrameSpec
{
    int page;
    const char* name;
    const char* caption;
    int row;     // 0 upper, 1 lower
    int column;  // 0 left, 1 right
    int rowSpan; // 2: full height
};

// Example: page 4 puts Frame14 in column 0 across both rows, with Frame23 above Frame24 in column
// 1. Page 5 leaves the lower right cell empty.
constexpr FrameSpec kFrames[] = {
    {0, "Frame18", "和值与合值", 0, 0, 1},
    {0, "Frame3", "奇偶", 0, 1, 1},
    {0, "Frame4", "大小", 1, 0, 1},
    {0, "Frame20", "质合", 1, 1, 1},
    {1, "Frame21", "遗漏", 0, 0, 1},
    {1, "Frame22", "特码和", 0, 1, 1},
    {1, "Frame17", "胆码", 1, 0, 1},
    {1, "Frame13", "大中小", 1, 1, 1},
    {2, "Frame7", "热温冷", 0, 0, 1},
    {2, "Frame10", "复隔中", 0, 1, 1},
    {2, "Frame9", "邻孤传", 1, 0, 1},
    {2, "Frame5", "012路", 1, 1, 1},
    {3, "Frame11", "位和与位差", 0, 0, 1},
    {3, "Frame19", "大小比较", 0, 1, 1},
    {3, "Frame16", "历史开奖", 1, 0, 1},
    {3, "Frame6", "余数和", 1, 1, 1},
    {4, "Frame14", "杂项", 0, 0, 2},
    {4, "Frame23", "振幅", 0, 1, 1},
    {4, "Frame24", "位积和与反位积和", 1, 1, 1},
    {5, "Frame12", "自定义公式", 0, 0, 2},
    {5, "Frame26", "交集", 0, 1, 1},
};

const char* const kCaptions[6] = {"过滤条件一  ", "过滤条件二  ", "过滤条件三  ",
                                  "过滤条件四  ", "过滤条件五  ", "过滤条件六  "};
} // namespace

QString WheelFilterPage::caption(int index)
{
    // Any index outside 0..5 gives an empty caption.
    return (index >= 0 && index < 6) ? QString::fromUtf8(kCaptions[index]) : QString();
}

WheelFilterPage::WheelFilterPage(int index, QWidget* parent)
    : QWidget(parent), m_index(index), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("SSTab2_page_%1").arg(index));
    // Frame captions are navy.
    setStyleSheet(QStringLiteral("QGroupBox::title { color: rgb(0, 0, 128); }"));
    // Equal stretch makes the two columns and the two rows share the page evenly. Row 2 is given
    // no stretch.
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    m_grid->setRowStretch(0, 1);
    m_grid->setRowStretch(1, 1);
    for (const FrameSpec& f : kFrames) {
        if (f.page != index)
            continue;
        auto* box = new QGroupBox(QString::fromUtf8(f.caption), this);
        box->setObjectName(QString::fromLatin1(f.name));
        auto* inner = new QGridLayout(box);
        inner->setObjectName(QString::fromLatin1(f.name) + QStringLiteral("_grid"));
        m_grid->addWidget(box, f.row, f.column, f.rowSpan, 1);
    }
}

QGroupBox* WheelFilterPage::frame(const QString& name) const
{
    // Only direct children are searched, which are the group boxes. Widgets nested inside a frame
    // are never matched.
    return findChild<QGroupBox*>(name, Qt::FindDirectChildrenOnly);
}

QGridLayout* WheelFilterPage::frameGrid(const QString& name) const
{
    QGroupBox* box = frame(name);
    // nullptr when there is no such frame, or when the frame's layout is not a QGridLayout.
    return box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
}
