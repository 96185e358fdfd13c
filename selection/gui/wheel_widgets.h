#pragma once
// Small builders of the number-selection window's controls.

#include "app/gui/xp_cmd_button.h"

#include <QString>

namespace wheel {

template <typename T> inline T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
inline QString idx(const char* base, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i);
}
// A button only as wide as its caption needs (the style's minimum width for
// push buttons is wider than the short captions here).
inline void fitToCaption(XpCmdButton* b)
{
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
}

} // namespace wheel
