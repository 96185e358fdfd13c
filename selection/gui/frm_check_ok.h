#pragma once

#include <QDialog>

// The prize check "兑奖" of the bet list.
class frmCheckOk : public QDialog
{
    Q_OBJECT
public:
    explicit frmCheckOk(QWidget* parent = nullptr);
};
