#pragma once
// Small builders the number-selection window's two halves share.

#include "app/gui/xp_cmd_button.h"

#include <QComboBox>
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
inline QComboBox* typedCombo(QWidget* parent, const QString& name)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}
inline void fillNumbers(QComboBox* c, int from, int to)
{
    c->clear();
    for (int i = from; i <= to; ++i)
        c->addItem(QString::number(i));
}
// A button only as wide as its caption needs (the style's minimum width for
// push buttons is wider than the short captions here).
inline void fitToCaption(XpCmdButton* b)
{
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
}
// The small "…" button beside a pattern or intersection box.
inline XpCmdButton* ellipsisButton(QWidget* parent, const QString& name)
{
    auto* b = named(new XpCmdButton(QStringLiteral("…"), parent), name);
    b->setFixedWidth(28);
    return b;
}

} // namespace wheel
