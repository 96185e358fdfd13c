/*
 * Wraps a column of option widgets in a frameless vertical scroll area that never scrolls sideways
 * and lets the tab's background show through. Its width always counts a vertical scroll bar, so
 * the column does not change width when the bar appears.
 */
#include "option_column.h"

#include <QScrollBar>

OptionColumn::OptionColumn(QWidget* content, const QString& name, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
}

QSize OptionColumn::sizeHint() const
{
    return {columnWidth(), widget()->sizeHint().height()};
}

QSize OptionColumn::minimumSizeHint() const
{
    // The height comes from QScrollArea's minimum, so the column can be made lower than its
    // content and scroll.
    return {columnWidth(), QScrollArea::minimumSizeHint().height()};
}

int OptionColumn::columnWidth() const
{
    // The bar's width is counted even when no bar shows: content 120 px plus a 17 px bar plus a 0
    // px frame (NoFrame) gives 137 px.
    return widget()->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}
