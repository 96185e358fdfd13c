#include "selection/gui/frm_select_dx.h"

#include "app/core/globals.h"
#include "selection/core/pattern_picks.h"

frmSelect_Dx::frmSelect_Dx(QWidget* parent) : PatternPickDialog(QStringLiteral("frmSelect_Dx"), 27, parent)
{
    // Column k gathers the patterns that begin with the kind's k-th symbol.
    layOut(9, true, 9, 0);
    load(patterns::dialogTitle(gSelectIndex), patterns::straightCaptions(gSelectIndex));
}

QString frmSelect_Dx::keyOf(const QString& caption) const
{
    return caption;
}
