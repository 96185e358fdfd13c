#include "selection/gui/digit_list_edit.h"

DigitListEdit::DigitListEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("9-9-9-9-9-9-9-9-9-9;_"));
}

QString DigitListEdit::digitList() const
{
    return displayText();
}

void DigitListEdit::setDigitList(const QString& list)
{
    setText(list);
}
