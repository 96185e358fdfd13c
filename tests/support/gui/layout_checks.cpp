#include "layout_checks.h"

#include "app/gui/flex_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace testlayout {

namespace {

// What of w shows, its children's shown parts included: visibleRegion()
// leaves out opaque children, such as the viewport of a grid.
QRegion shownRegion(const QWidget* w)
{
    QRegion r = w->visibleRegion();
    for (const QObject* o : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (c && c->isVisible() && !c->isWindow())
            r += shownRegion(c).translated(c->pos());
    }
    return r;
}

} // namespace

QList<QSize> screenSizes()
{
    return {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)};
}

void addScreenSizes()
{
    QTest::addColumn<QSize>("size");
    for (const QSize& size : screenSizes())
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

bool areaScrolls(const QMdiArea* area)
{
    // The area sets its scroll bars once the events of a new or moved window
    // have run; it may still show a bar whose range is not updated, or have
    // scrolled a window partly out of view: either way the user must scroll.
    QApplication::processEvents();
    if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
        return true;
    const QRect view = area->viewport()->rect();
    for (const QMdiSubWindow* sub : area->subWindowList()) {
        if (sub->isVisible() && !view.contains(sub->geometry()))
            return true;
    }
    return false;
}

bool reachable(QWidget* w)
{
    // Innermost scroll area first, so each outer one scrolls to the moved child.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            if (area->widget() && area->widget()->isAncestorOf(w))
                area->ensureWidgetVisible(w, 0, 0);
        }
    }
    QApplication::processEvents();
    if (!w->isVisible() || w->rect().isEmpty())
        return false;
    return (QRegion(w->rect()) - shownRegion(w)).isEmpty();
}

QStringList unreachable(const QList<QWidget*>& ws)
{
    QStringList names;
    for (QWidget* w : ws) {
        if (!reachable(w))
            names << w->objectName();
    }
    return names;
}

bool columnInView(const FlexGrid* g, int col)
{
    const int x = g->columnViewportPosition(col);
    return x >= 0 && x + g->columnWidth(col) <= g->viewport()->width();
}

} // namespace testlayout
