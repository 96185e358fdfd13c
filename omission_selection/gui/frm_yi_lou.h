#pragma once
// The straight-omission window "单选遗漏选号": digits, position pairs and
// numbers by position.

#include "omission_selection/gui/omission_pick_window.h"

class frmYiLou : public OmissionPickWindow
{
    Q_OBJECT
public:
    explicit frmYiLou(QWidget* parent = nullptr);
};
