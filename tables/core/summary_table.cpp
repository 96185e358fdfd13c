#include "tables/core/summary_table.h"

#include "app/core/shared_routines.h"
#include "tables/core/draw_features.h"

#include <QStringList>

namespace ana {

bool summaryShowsTrial(const QString& play, bool showTry)
{
    return showTry && (play == QStringLiteral("全国3D彩") || play == QStringLiteral("北京3D彩"));
}

AnalysisResult ShowSummaryTable(const AnalysisInput& in)
{
    AnalysisResult res;
    AnalysisTable& t = res.table;
    const bool trial = summaryShowsTrial(in.playName, in.showTry);
    t.format = QStringLiteral("<  期 数  ") +
               (trial ? QStringLiteral("|<奖号|<机|<球|<试机号|<百|<十|<个|<首尾号|<跨度|<奇偶比|<大小比|<和值|<和值奇偶|<"
                                       "组012路|<单012路|<连续号|<相同号|<号码类型 ")
                      : QStringLiteral("|<奖号|<百|<十|<个|<首尾号|<跨度|<奇偶比|<大小比|<和值|<和值奇偶|<组012路|<单012路|<"
                                       "连续号|<相同号|<号码类型 "));
    const int n = int(in.draws.size());
    t.resize(n + 1, trial ? 19 : 16);

    for (int r = 1; r <= n; ++r) {
        const Draw& dr = in.draws[std::size_t(r - 1)];
        const std::array<std::int16_t, 4> d = digitArray(dr.number, 3);
        std::array<std::int16_t, 4> s = d;
        SortNo(s);
        int c = 0;
        t.setNumber(r, c++, dr.issue);
        t.setText(r, c++, dr.number);
        if (trial) {
            t.setText(r, c++, dr.machine);
            t.setText(r, c++, dr.ballSet);
            t.setText(r, c++, dr.trial);
        }
        for (int j = 0; j < 3; ++j)
            t.setNumber(r, c++, d[std::size_t(j)]);
        t.setText(r, c++, numberText(s[0]) + QLatin1Char('-') + numberText(s[2]));
        t.setNumber(r, c++, s[2] - s[0]);
        int odd = 0, big = 0, sum = 0;
        std::array<int, 3> roads{};
        QString straightRoads;
        for (int j = 0; j < 3; ++j) {
            const int v = d[std::size_t(j)];
            odd += v % 2;
            big += v >= 5 ? 1 : 0;
            sum += v;
            ++roads[std::size_t(v % 3)];
            straightRoads += QChar(u'0' + v % 3);
        }
        t.setText(r, c++, numberText(odd) + QLatin1Char(':') + numberText(3 - odd));
        t.setText(r, c++, numberText(big) + QLatin1Char(':') + numberText(3 - big));
        t.setNumber(r, c++, sum);
        t.setText(r, c++, sum % 2 != 0 ? QStringLiteral("奇") : QStringLiteral("偶"));
        t.setText(r, c++, numberText(roads[0]) + numberText(roads[1]) + numberText(roads[2]));
        t.setText(r, c++, straightRoads);
        const DigitArray sorted = digitArrayOf(s, 3);
        const std::vector<int> consecutive = consecutiveDigits(sorted);
        QStringList parts;
        for (int v : consecutive)
            parts << numberText(v);
        t.setText(r, c++, parts.join(QLatin1Char(',')));
        // On the sorted digits the groups are those of equal digits in any place.
        t.setText(r, c++, sameDigits(sorted).text);
        QString type;
        if (s[0] == s[2]) {
            type = QStringLiteral("豹子");
        } else if (s[0] == s[1] || s[1] == s[2]) {
            type = QStringLiteral("组3");
        } else if (consecutive.size() == 3) {
            type = QStringLiteral("组6(顺子)");
        } else if (consecutive.size() == 2) {
            type = QStringLiteral("组6(半顺)");
        } else {
            type = QStringLiteral("组6(杂六)");
        }
        if (s[0] == s[1] || s[1] == s[2])
            t.setFore(r, c, RedText);
        t.setText(r, c, type);
        if (in.progress)
            in.progress->yield();
    }
    return res;
}

void registerSummaryTable(AnalysisRegistry& reg)
{
    reg.add(18, ShowSummaryTable);
}

} // namespace ana
