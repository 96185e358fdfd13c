#pragma once

#include <QString>

#include <vector>

// One draw record of a play's table. Missing machine, ball set and trial
// number are null strings (the table holds NULL).
struct Draw
{
    int issue = 0;        // itemno, seven digits
    QString number;       // NoNo, gNoNum digit characters, hundreds first
    QString machine;      // JiNo
    QString ballSet;      // QiuNo
    QString trial;        // TryNo

    // Digit at position pos (0 = 百), or -1 when that character is not a digit.
    int digit(int pos) const
    {
        if (pos < 0 || pos >= number.size())
            return -1;
        const QChar c = number.at(pos);
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
    }

    friend bool operator==(const Draw&, const Draw&) = default;
};

using Draws = std::vector<Draw>;
