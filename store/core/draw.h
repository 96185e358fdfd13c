#pragma once

#include <QString>

#include <vector>

// One draw record of a play's table. Missing machine, ball set and trial
// number are null strings (the table holds NULL).
struct Draw
{
    int issue = 0;   // itemno, seven digits
    QString number;  // NoNo, gNoNum digit characters, hundreds first
    QString machine; // JiNo
    QString ballSet; // QiuNo
    QString trial;   // TryNo

    friend bool operator==(const Draw&, const Draw&) = default;
};

using Draws = std::vector<Draw>;
