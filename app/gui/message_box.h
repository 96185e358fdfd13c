#pragma once
// Every message box of the system goes through here, so tests can answer them
// without a modal box ever blocking. A box runs a nested event loop: see
// nested_loop.h for code that goes on with its window afterwards.

#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QWidget;

class MessageBox
{
public:
    enum class Icon
    {
        None,
        Information,
        Exclamation,
        Question,
        Critical
    };
    enum class Buttons
    {
        Ok,
        OkCancel,
        YesNo,
        YesNoCancel
    };
    enum class Answer
    {
        Ok,
        Cancel,
        Yes,
        No
    };

    struct Shown
    {
        QString title;
        QString text;
        Icon icon;
        Buttons buttons;
    };

    // When the parent is deleted while the box is open, the box goes with it
    // and the answer is Cancel.
    static Answer show(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::Information,
                       Buttons buttons = Buttons::Ok);

    // "系统提示" notice with the information icon and an OK button.
    static void notice(QWidget* parent, const QString& text);

    // Test mode: no box is shown; answers come from the queue (the first
    // button when it is empty) and every box is recorded.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(Answer answer);
    // The next box runs `action` while it is shown, as if the user did it
    // meanwhile (closing the parent's window, say); what the action closes is
    // deleted before the box answers as above, so callers meet a window that
    // is gone after the box.
    static void setWhileNextShown(std::function<void()> action);
    static const std::vector<Shown>& shown();
    static QString lastText();
    static void clearShown();
};
