#pragma once
// A tab's column of option buttons. It scrolls when the tab is lower than the
// column, and is always as wide as the buttons plus the scroll bar, so a bar
// that appears never cuts their captions. The tab's own face shows through,
// as it does behind a plain page.

#include <QScrollArea>

class OptionColumn : public QScrollArea
{
public:
    OptionColumn(QWidget* content, const QString& name, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int columnWidth() const;
};
