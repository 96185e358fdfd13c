#pragma once
// The text of a period box ("全部", or a number of latest draws) resolved
// against the draws at hand. The omission-list window and the omission pick
// and follow windows read it alike, blank text, a text that is no number and
// a number above the draws included, except in two points:
//  - a number that rounds below one draw: the lists take all draws and the
//    box is to read "全部"; the pick and follow windows take no draws;
//  - "全部" itself: the lists write it back into the box like any text that
//    is no number; the pick and follow windows leave the box alone.

#include <QString>

namespace omission {

// Record positions of the analysed draws in the play's table, counted from 1
// (the earliest draw). count() is 0 for a play without draws.
struct ListPeriod
{
    int first = 1;
    int last = 0;
    int count() const { return last >= first ? last - first + 1 : 0; }
    friend bool operator==(const ListPeriod&, const ListPeriod&) = default;
};

// The period of the omission-list window.
struct PeriodChoice
{
    bool empty = false;   // blank text: "分析期数不能为空！", nothing is built
    bool showAll = false; // the box is to read "全部" (not a number, too large, or below 1)
    ListPeriod bounds;    // meaningful unless empty
};

// "全部" or the latest p draws, p rounded half to even; a p below 1 is all draws.
PeriodChoice periodBelowOneMeansAll(const QString& text, int drawCount);

// The period of the omission pick and follow windows.
struct Period
{
    bool empty = false;   // blank text: the caller reports it and changes nothing
    bool showAll = false; // the box is to read "全部" afterwards
    bool all = false;     // every draw
    long long latest = 0; // otherwise the number of latest draws asked for (may be below 1)
};

// "全部" or the latest p draws, p rounded half to even; a p below 1 is no draws
// (see omissionRange).
Period periodBelowOneMeansNone(const QString& text, int drawCount);

// The draws an omission table analyses: the first index (0-based) and the
// count N. A period below 1 holds no draws.
struct DrawRange
{
    int first = 0;
    int count = 0;
};
DrawRange omissionRange(const Period& p, int drawCount);

} // namespace omission
