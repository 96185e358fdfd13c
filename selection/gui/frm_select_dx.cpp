#include "selection/gui/frm_select_dx.h"

#include "app/core/globals.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/pattern_picks.h"

#include <QCheckBox>
#include <QGridLayout>

frmSelect_Dx::frmSelect_Dx(QWidget* parent) : PatternPickDialog(QStringLiteral("frmSelect_Dx"), 27, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Column k gathers the patterns that begin with the kind's k-th symbol.
    for (int i = 0; i < 27; ++i)
        grid->addWidget(chkOp[i], i % 9, i / 9);
    auto* buttons = new QHBoxLayout;
    for (XpCmdButton* b : {cmdAll, cmdClear, cmdOk, cmdCancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 9, 0, 1, 3);
    load(patterns::dialogTitle(gSelectIndex), patterns::straightCaptions(gSelectIndex));
}

QString frmSelect_Dx::keyOf(const QString& caption) const
{
    return caption;
}
