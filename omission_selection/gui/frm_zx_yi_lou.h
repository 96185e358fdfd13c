#pragma once
// The box-omission window "组选遗漏选号": digits, pairs and triples taken in
// any order.

#include "omission_selection/gui/omission_pick_window.h"

class frmZxYiLou : public OmissionPickWindow
{
    Q_OBJECT
public:
    explicit frmZxYiLou(QWidget* parent = nullptr);
};
