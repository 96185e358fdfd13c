#pragma once
// Checks that a window is usable at a given size: the main window's area does
// not scroll, and a control shows whole once the scroll areas around it have
// scrolled to it.

#include <QList>
#include <QSize>
#include <QStringList>

class QMdiArea;
class QWidget;
class FlexGrid;

namespace testlayout {

// The sizes a window is tried at: the main window's opening size, a laptop
// and a large screen.
QList<QSize> screenSizes();
// Adds a "size" column with a row for each of them, for a data-driven test.
void addScreenSizes();

// Whether the MDI area needs a scroll bar to show its windows.
bool areaScrolls(const QMdiArea* area);

// Scrolls every scroll area that holds w to it, then tells whether w shows
// whole (its visible region covers its rectangle).
bool reachable(QWidget* w);

// The object names of the widgets among ws that are not reachable.
QStringList unreachable(const QList<QWidget*>& ws);

// Whether column col of the grid lies whole inside its viewport as scrolled now.
bool columnInView(const FlexGrid* g, int col);

} // namespace testlayout
