#pragma once

#include <QDialog>

// The about box: version, release date, the maker's link and "确 定".
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);
};
