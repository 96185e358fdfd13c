/*
 * Maps MessageBox's enums onto a QMessageBox run modal through ModalDialog. In test mode show only
 * records the box, runs any queued while-shown action and returns a queued answer. All state lives
 * in one function-local static shared by every static member.
 */
#include "app/gui/message_box.h"

#include "app/gui/nested_loop.h"

#include <QMessageBox>

#include <utility>

namespace {
struct TestState
{
    bool on = false;
    std::deque<MessageBox::Answer> answers;
    std::vector<MessageBox::Shown> shown;
    std::function<void()> whileShown;
};

TestState& state()
{
    static TestState s;
    return s;
}

// The answer a test gets when no answer is queued; the final return covers a value outside the
// enum.
MessageBox::Answer firstButton(MessageBox::Buttons b)
{
    switch (b) {
    case MessageBox::Buttons::Ok:
    case MessageBox::Buttons::OkCancel:
        return MessageBox::Answer::Ok;
    case MessageBox::Buttons::YesNo:
    case MessageBox::Buttons::YesNoCancel:
        return MessageBox::Answer::Yes;
    }
    return MessageBox::Answer::Ok;
}
} // namespace

MessageBox::Answer MessageBox::show(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                    Buttons buttons)
{
    TestState& s = state();
    if (s.on) {
        s.shown.push_back({title, text, icon, buttons});
        // Runs after the box is recorded and before it answers, so the action sees it in shown()
        // and what it closed is deleted by then.
        actWhileShown(s.whileShown);
        if (s.answers.empty())
            return firstButton(buttons);
        const Answer a = s.answers.front();
        s.answers.pop_front();
        return a;
    }
    // When the parent is deleted while the box is open, the box goes with it
    // and its loop ends.
    ModalDialog<QMessageBox> box(parent);
    box->setWindowTitle(title);
    box->setText(text);
    // A short text would leave the box too narrow for its title.
    box->setStyleSheet(QStringLiteral("QLabel#qt_msgbox_label { min-width: 160px; }"));
    switch (icon) {
    case Icon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case Icon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    case Icon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    const int result = box.exec();
    // The box went with its parent: Cancel, whatever exec returned.
    if (!box.get())
        return Answer::Cancel;
    switch (result) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and also closing the box without a button, land here.
    default:
        return Answer::Cancel;
    }
}

void MessageBox::notice(QWidget* parent, const QString& text)
{
    show(parent, QStringLiteral("系统提示"), text, Icon::Information, Buttons::Ok);
}

void MessageBox::setTestMode(bool on)
{
    // Switching either way also drops queued answers, the record and any pending action.
    state().on = on;
    state().answers.clear();
    state().shown.clear();
    state().whileShown = nullptr;
}

bool MessageBox::testMode()
{
    return state().on;
}

void MessageBox::setNextAnswer(Answer answer)
{
    state().answers.push_back(answer);
}

const std::vector<MessageBox::Shown>& MessageBox::shown()
{
    return state().shown;
}

QString MessageBox::lastText()
{
    // An empty string when no box has been recorded.
    return state().shown.empty() ? QString() : state().shown.back().text;
}

void MessageBox::setWhileNextShown(std::function<void()> action)
{
    state().whileShown = std::move(action);
}

void MessageBox::clearShown()
{
    state().shown.clear();
}
