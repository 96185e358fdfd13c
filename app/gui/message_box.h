#pragma once
// Every message box of the system goes through here, so tests can answer them
// without a modal box ever blocking.

#include <QString>

#include <deque>
#include <vector>

class QWidget;

class MessageBox
{
public:
    enum class Icon { None, Information, Exclamation, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    struct Shown
    {
        QString title;
        QString text;
        Icon icon;
        Buttons buttons;
    };

    static Answer show(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Information,
                       Buttons buttons = Buttons::Ok);

    // "系统提示" notice with the information icon and an OK button.
    static void notice(QWidget* parent, const QString& text);

    // Test mode: no box is shown; answers come from the queue (the first
    // button when it is empty) and every box is recorded.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(Answer answer);
    static const std::vector<Shown>& shown();
    static QString lastText();
    static void clearShown();
};
