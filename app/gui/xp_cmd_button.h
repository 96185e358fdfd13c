#pragma once
// The system's push button for dialogs and tool windows.

#include <QPushButton>

class XpCmdButton : public QPushButton
{
    Q_OBJECT
public:
    explicit XpCmdButton(QWidget* parent = nullptr);
    explicit XpCmdButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
};
