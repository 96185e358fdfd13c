#include "app/gui/xp_cmd_button.h"

XpCmdButton::XpCmdButton(QWidget* parent) : QPushButton(parent) {}

XpCmdButton::XpCmdButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}
