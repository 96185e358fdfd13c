/*
 * Counts live Scope uses process-wide; the first sets Qt's wait override cursor and the last to
 * end restores it.
 */
#include "app/gui/hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace hourglass {

namespace {
int g_depth = 0;
}

Scope::Scope()
{
    if (g_depth++ == 0)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Scope::~Scope()
{
    end();
}

void Scope::end()
{
    if (!m_on)
        return;
    // Cleared before counting down, so a second end() or the destructor does not count this use
    // again.
    m_on = false;
    if (--g_depth == 0)
        QGuiApplication::restoreOverrideCursor();
}

int depth()
{
    return g_depth;
}

} // namespace hourglass
