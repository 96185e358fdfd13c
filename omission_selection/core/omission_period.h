#pragma once
// The period of the omission and follow windows: the text of the period box
// ("全部", or a number of latest draws) resolved against the draws at hand.

#include <QString>

namespace omission {

struct Period
{
    bool empty = false;   // blank text: the caller reports it and changes nothing
    bool showAll = false; // the box is to read "全部" afterwards
    bool all = false;     // every draw
    long long latest = 0; // otherwise the number of latest draws asked for (may be below 1)
};

Period resolvePeriod(const QString& text, int drawCount);

// The draws an omission table analyses: the first index (0-based) and the
// count N. A period below 1 holds no draws.
struct DrawRange
{
    int first = 0;
    int count = 0;
};
DrawRange omissionRange(const Period& p, int drawCount);

} // namespace omission
