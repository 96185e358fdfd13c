#include "app/gui/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace hourglass {

void set()
{
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restore()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace hourglass
