#include "selection/gui/digit_list_edit.h"

#include "selection/core/candidate_digits.h"

namespace {
const QString kMask = QStringLiteral("9-9-9-9-9-9-9-9-9-9;_");
}

DigitListEdit::DigitListEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(kMask);
    // Wide enough for the whole list in the window's font.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0-0-0-0-0-0-0-0-0-0")) + 16);
}

QString DigitListEdit::digitList() const
{
    return displayText();
}

void DigitListEdit::setDigitList(const QString& list)
{
    // Rebuilt place by place, so a "_" or any other character empties its place.
    QString normalised;
    for (int place = 0; place < candidates::kPlaces; ++place) {
        const qsizetype i = qsizetype(place) * 2;
        const QChar c = i < list.size() ? list.at(i) : QLatin1Char(' ');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (place > 0)
            normalised += QLatin1Char('-');
        normalised += digit ? c : QLatin1Char(' ');
    }
    setText(normalised);
}

void DigitListEdit::clearDigits()
{
    setInputMask(QString());
    setText(QString());
    setInputMask(kMask);
}

QString DigitListEdit::pickedDigits() const
{
    return candidates::pickedDigits(digitList());
}
