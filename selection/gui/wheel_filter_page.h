#pragma once
// One page of the filter half of the number-selection window: its condition
// frames in two columns (upper and lower row, or one full-height frame on the
// left), each frame a group box with the system's name and caption. The
// conditions inside the frames come with the filter engine; the window puts
// the controls it fills itself into their frames.

#include <QWidget>

class QGridLayout;
class QGroupBox;

class WheelFilterPage : public QWidget
{
    Q_OBJECT
public:
    // index 0..5: the page "过滤条件一  " .. "过滤条件六  ".
    explicit WheelFilterPage(int index, QWidget* parent = nullptr);

    int index() const { return m_index; }
    // The frame with that object name on this page, or nullptr.
    QGroupBox* frame(const QString& name) const;
    // The grid layout inside a frame of this page.
    QGridLayout* frameGrid(const QString& name) const;
    // The page's own layout: frames in columns 0 and 1, rows 0 and 1; row 2
    // is free below them (the total-tolerance row of the first page).
    QGridLayout* pageGrid() const { return m_grid; }

    // The tab caption of page `index`, two trailing blanks included.
    static QString caption(int index);

private:
    int m_index;
    QGridLayout* m_grid;
};
