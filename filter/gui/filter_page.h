#pragma once
// One page of the filter pages: its condition frames in two columns (upper
// and lower row, or one full-height frame on the left), each frame a group
// box with the system's name and navy caption.

#include <QWidget>

class QGridLayout;
class QGroupBox;

class FilterPage : public QWidget
{
    Q_OBJECT
public:
    // index 0..5: the page "过滤条件一  " .. "过滤条件六  ".
    explicit FilterPage(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    // The frame with that object name on this page, or nullptr.
    QGroupBox* frame(const QString& name) const;
    // The page's own layout: frames in columns 0 and 1, rows 0 and 1; row 2
    // is free below them (the total-tolerance row of the first page).
    QGridLayout* pageGrid() const { return m_grid; }

    // The tab caption of page `index`, two trailing blanks included.
    static QString caption(int index);

private:
    int m_index;
    QGridLayout* m_grid;
};
