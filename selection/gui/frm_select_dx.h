#pragma once
// Pick dialog of the straight (单选) patterns: 27 class patterns such as "大大小".

#include "selection/gui/pattern_pick_dialog.h"

class frmSelect_Dx : public PatternPickDialog
{
    Q_OBJECT
public:
    // Loads from gSelectIndex and gSelectNo.
    explicit frmSelect_Dx(QWidget* parent = nullptr);

protected:
    QString keyOf(const QString& caption) const override;
};
