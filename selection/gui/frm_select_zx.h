#pragma once
// Pick dialog of the box (组选) patterns: ten count codes such as "2大1中0小".

#include "selection/gui/pattern_pick_dialog.h"

class frmSelect_Zx : public PatternPickDialog
{
    Q_OBJECT
public:
    // Loads from gSelectIndex and gSelectNo.
    explicit frmSelect_Zx(QWidget* parent = nullptr);

protected:
    QString keyOf(const QString& caption) const override;
};
