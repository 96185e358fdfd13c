#pragma once
// An issue range typed in a window's start and end boxes: each text read as
// an issue, a blank box standing for the first or last issue of the draws at
// hand.

#include <QString>

#include <optional>

namespace issuerange {

struct IssueSpan
{
    int first = 0;
    int last = 0;
};

enum class RangeFault
{
    None,
    BadStart, // start text is no issue number
    BadEnd,   // end text is no issue number
    NoDraws,  // a blank box, and the play has no draws to stand for it
    EndBeforeStart,
};

struct RangeCheck
{
    RangeFault fault = RangeFault::None;
    std::optional<int> start; // read or filled in, also when a later step failed
    std::optional<int> end;
    bool startFilled = false; // the box was blank: show the issue it stands for
    bool endFilled = false;
};

// An issue typed in a box: blanks around ASCII digits that fit 32 bits.
std::optional<int> issueValue(const QString& text);

// A blank box stands for the draw set's first or last issue; when the draw
// set is empty (the latest range found nothing), for the play's.
RangeCheck checkRange(const QString& startText, const QString& endText, std::optional<IssueSpan> drawSet,
                      std::optional<IssueSpan> play);

// The start issue the analysis tables open on, as text, for a play whose
// first issue is firstIssue: a play of seven-digit issues starts no earlier
// than 2002001 (compared as texts); a play of other issues on its first.
QString openingStart(const QString& firstIssue);

// The notice for a fault (empty for None).
QString rangeMessage(RangeFault fault);

} // namespace issuerange
