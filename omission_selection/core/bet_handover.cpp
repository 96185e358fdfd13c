/*
 * Turns the rows picked in an omission table into what the number-selection window takes: either
 * three padded digit lists for the candidate boxes, or finished three-digit bets with the size of
 * their array. Each function reads only the two cells of a PickedRow. An empty selection gives a
 * refusal text in place of lists or bets.
 */
#include "omission_selection/core/bet_handover.h"

#include "app/core/digits.h"
#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

#include <QSet>

namespace handover {

QString completeDigitList(const QString& joined)
{
    // Ten "_-" places are appended and the result cut to 19 characters, e.g. "3-5-" becomes
    // "3-5-_-_-_-_-_-_-_-_"; a list already longer than 19 is cut off.
    return QString(joined + QStringLiteral("_-_-_-_-_-_-_-_-_-_-")).left(19);
}

DigitLists straightDigitLists(const std::vector<PickedRow>& rows)
{
    static const QString positions[3] = {QStringLiteral("百位"), QStringLiteral("十位"), QStringLiteral("个位")};
    static const QString refusals[3] = {QStringLiteral("请选择百位数！"), QStringLiteral("请选择十位数！"),
                                        QStringLiteral("请选择个位数！")};
    DigitLists out;
    // A row whose column 0 names none of the three positions adds nothing.
    for (const PickedRow& r : rows)
        for (int p = 0; p < 3; ++p)
            if (r.col0 == positions[p])
                out.lists[std::size_t(p)] += rt::trim(r.col1) + QLatin1Char('-');
    // The first empty position, checked 百 before 十 before 个, decides the refusal, and the lists
    // come back unpadded.
    for (int p = 0; p < 3; ++p)
        if (out.lists[std::size_t(p)].isEmpty()) {
            out.refusal = refusals[p];
            return out;
        }
    for (QString& l : out.lists)
        l = completeDigitList(l);
    return out;
}

DigitLists boxDigitLists(const std::vector<PickedRow>& rows)
{
    DigitLists out;
    QString joined;
    for (const PickedRow& r : rows)
        joined += rt::trim(r.col0) + QLatin1Char('-');
    // Every row adds at least "-", so this is empty only when no row was picked.
    if (joined.isEmpty()) {
        out.refusal = QStringLiteral("请选择单码！");
        return out;
    }
    out.lists.fill(completeDigitList(joined));
    return out;
}

DirectBets straightPairBets(const std::vector<PickedRow>& rows)
{
    DirectBets out;
    if (rows.empty()) {
        out.refusal = QStringLiteral("请先选择两位数！");
        return out;
    }
    // Every row is counted here, even one whose column 0 matches no position pair and so adds no
    // bets.
    out.arraySize = 10 * int(rows.size()) + 1;
    for (const PickedRow& r : rows) {
        const QString p1 = r.col1.left(1), p2 = r.col1.mid(1, 1);
        for (int d = 0; d <= 9; ++d) {
            const QString nd = QString::number(d);
            // E.g. the pair "12": 百十 gives 120-129, 百个 gives 102-192 and 十个 gives 012-912.
            if (r.col0 == QStringLiteral("百十"))
                out.bets << p1 + p2 + nd;
            else if (r.col0 == QStringLiteral("百个"))
                out.bets << p1 + nd + p2;
            else if (r.col0 == QStringLiteral("十个"))
                out.bets << nd + p1 + p2;
        }
    }
    return out;
}

DirectBets boxPairBets(const std::vector<PickedRow>& rows)
{
    DirectBets out;
    if (rows.empty()) {
        out.refusal = QStringLiteral("请先选择两位数！");
        return out;
    }
    // Repeats are skipped below, so fewer than arraySize - 1 bets can come out.
    out.arraySize = 10 * int(rows.size()) + 1;
    QSet<QString> written;
    for (const PickedRow& r : rows) {
        for (int d = 0; d <= 9; ++d) {
            const QString candidate = r.col0 + QString::number(d);
            std::array<int, 4> sorted{};
            for (int i = 0; i < 3; ++i)
                sorted[std::size_t(i)] = digits::digitOrZero(candidate, i);
            SortNo(sorted);
            // E.g. "12" with 1 and "21" with 1 both sort to 112, so the second is dropped.
            const QString bet = QString::number(sorted[0]) + QString::number(sorted[1]) + QString::number(sorted[2]);
            if (written.contains(bet))
                continue;
            written.insert(bet);
            out.bets << bet;
        }
    }
    return out;
}

DirectBets threeDigitBets(const std::vector<PickedRow>& rows)
{
    DirectBets out;
    if (rows.empty()) {
        out.refusal = QStringLiteral("请先选择三位数！");
        return out;
    }
    out.arraySize = int(rows.size()) + 1;
    for (const PickedRow& r : rows)
        out.bets << r.col0;
    return out;
}

} // namespace handover
