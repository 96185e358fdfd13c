#include "selection/gui/frm_select_zx.h"

#include "app/core/globals.h"
#include "selection/core/pattern_picks.h"

frmSelect_Zx::frmSelect_Zx(QWidget* parent) : PatternPickDialog(QStringLiteral("frmSelect_Zx"), 10, parent)
{
    // Rows of three; the last box alone at the left of the button row.
    layOut(3, false, 3, 1);
    load(patterns::dialogTitle(gSelectIndex), patterns::boxCaptions(gSelectIndex));
}

QString frmSelect_Zx::keyOf(const QString& caption) const
{
    return patterns::boxCode(caption);
}
