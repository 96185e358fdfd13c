/*
 * Reads the start and end texts of a range window into issues. A blank box is filled from the draw
 * set's span, or from the play's span when there is no draw set. The result holds either both
 * issues or the first fault, and rangeMessage turns that fault into a notice. openingStart
 * separately picks the start text that the analysis tables open on.
 */
#include "store/core/issue_range.h"

#include "app/core/runtime.h"

#include <limits>

namespace issuerange {

std::optional<int> issueValue(const QString& text)
{
    QString t = rt::trim(text);
    if (!rt::isDigitRun(t, 1, int(t.size())))
        return std::nullopt;
    // Leading zeros are stripped before the length test, so "000000000012" reads as 12 whatever
    // its length. A lone "0" keeps its digit.
    while (t.size() > 1 && t.front() == QLatin1Char('0'))
        t.remove(0, 1);
    // The ten-digit cap keeps toLongLong in range; the int32 comparison then refuses values from
    // 2147483648 upward.
    if (t.size() > 10)
        return std::nullopt;
    const qint64 v = t.toLongLong();
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return int(v);
}

RangeCheck checkRange(const QString& startText, const QString& endText, std::optional<IssueSpan> drawSet,
                      std::optional<IssueSpan> play)
{
    RangeCheck r;
    // The draw set's span wins whenever it is given; the play's span is used only when it is
    // absent.
    const std::optional<IssueSpan> blank = drawSet ? drawSet : play;
    auto read = [&](const QString& text, bool first, std::optional<int>& issue, bool& filled, RangeFault bad) {
        if (rt::trim(text).isEmpty()) {
            if (!blank)
                return RangeFault::NoDraws;
            issue = first ? blank->first : blank->last;
            filled = true;
            return RangeFault::None;
        }
        issue = issueValue(text);
        return issue ? RangeFault::None : bad;
    };
    // The start is read first. A bad start is reported even when the end is bad too, and end is
    // then left empty.
    r.fault = read(startText, true, r.start, r.startFilled, RangeFault::BadStart);
    if (r.fault != RangeFault::None)
        return r;
    r.fault = read(endText, false, r.end, r.endFilled, RangeFault::BadEnd);
    if (r.fault != RangeFault::None)
        return r;
    // Equal start and end pass, so a range of a single issue is accepted.
    if (*r.end < *r.start)
        r.fault = RangeFault::EndBeforeStart;
    return r;
}

QString openingStart(const QString& firstIssue)
{
    static const QString earliest = QStringLiteral("2002001");
    // Other numberings (15001, 15002, ...) say nothing by that comparison.
    if (firstIssue.size() == earliest.size() && firstIssue <= earliest)
        return earliest;
    return firstIssue;
}

QString rangeMessage(RangeFault fault)
{
    switch (fault) {
    case RangeFault::BadStart:
    case RangeFault::BadEnd:
        return QStringLiteral("请输入正确的期号");
    case RangeFault::NoDraws:
        return QStringLiteral("没有找到对应数据");
    case RangeFault::EndBeforeStart:
        return QStringLiteral("终止期应大于起始期");
    case RangeFault::None:
        break;
    }
    return {};
}

} // namespace issuerange
