#include "selection/gui/frm_select_zx.h"

#include "app/core/globals.h"
#include "app/gui/xp_cmd_button.h"
#include "selection/core/pattern_picks.h"

#include <QCheckBox>
#include <QGridLayout>

frmSelect_Zx::frmSelect_Zx(QWidget* parent) : PatternPickDialog(QStringLiteral("frmSelect_Zx"), 10, parent)
{
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Rows of three; the last box alone at the left of the button row.
    for (int i = 0; i < 10; ++i)
        grid->addWidget(chkOp[i], i / 3, i % 3);
    auto* buttons = new QHBoxLayout;
    for (XpCmdButton* b : {cmdAll, cmdClear, cmdOk, cmdCancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 1, 1, 3);
    load(patterns::dialogTitle(gSelectIndex), patterns::boxCaptions(gSelectIndex));
}

QString frmSelect_Zx::keyOf(const QString& caption) const
{
    return patterns::boxCode(caption);
}
