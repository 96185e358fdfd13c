/*
 * Builds the summary table from the input draws, with one row per draw under a header row, and
 * registers it as analysis type 18. The format string sets the columns, with three extra trial
 * columns when summaryShowsTrial allows them. Every cell from 首尾号 on depends only on the three
 * digits. Those cells are turned into matrix codes once per distinct number, kept in a 1000-entry
 * cache, and copied into each row with that number. Progress is yielded once per row.
 */
#include "tables/core/summary_table.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "app/core/shared_routines.h"
#include "tables/core/draw_features.h"

#include <QStringList>

namespace ana {

// Trial columns need both the option and one of the two named 3D plays; any other play name,
// including an empty one, gets the short layout.
bool summaryShowsTrial(const QString& play, bool showTry)
{
    return showTry && (play == QStringLiteral("全国3D彩") || play == QStringLiteral("北京3D彩"));
}

AnalysisResult ShowSummaryTable(const AnalysisInput& in)
{
    AnalysisResult res;
    AnalysisTable& t = res.table;
    const bool trial = summaryShowsTrial(in.playName, in.showTry);
    t.format =
        QStringLiteral("<  期 数  ") +
        (trial ? QStringLiteral("|<奖号|<机|<球|<试机号|<百|<十|<个|<首尾号|<跨度|<奇偶比|<大小比|<和值|<和值奇偶|<"
                                "组012路|<单012路|<连续号|<相同号|<号码类型 ")
               : QStringLiteral("|<奖号|<百|<十|<个|<首尾号|<跨度|<奇偶比|<大小比|<和值|<和值奇偶|<组012路|<单012路|<"
                                "连续号|<相同号|<号码类型 "));
    const int n = int(in.draws.size());
    // Row 0 is the header, so n draws need n + 1 rows. The columns are issue, number, the three
    // trial columns when shown, and 14 derived cells: 19 or 16 in all.
    t.resize(n + 1, trial ? 19 : 16);
    CellMatrix& m = t.cells();
    const std::uint16_t red = m.colourCode(RedText);

    // From 首尾号 on, every cell follows from the three digits alone: their
    // texts are made once per distinct number and the rows share them.
    struct NumberCells
    {
        bool made = false;
        bool red = false; // 组3 and 豹子: the type shows red
        std::array<std::uint32_t, 14> codes{};
    };
    std::vector<NumberCells> byNumber(1000);

    for (int r = 1; r <= n; ++r) {
        const Draw& dr = in.draws[std::size_t(r - 1)];
        const std::array<std::int16_t, 4> d = digitArray(dr.number, 3);
        // The cache index is the number read as a three-digit value: digits 3,0,7 give 307, which
        // stays within 0..999 while each digit is 0..9.
        NumberCells& cells = byNumber[std::size_t(d[0] * 100 + d[1] * 10 + d[2])];
        if (!cells.made) {
            std::array<std::int16_t, 4> s = d;
            // The sorted copy feeds the range cells. For 3,0,7 it is 0,3,7, which gives 首尾号 "0-7"
            // and a span of 7.
            SortNo(s);
            const DigitArray sorted = digitArrayOf(s, 3);
            int c = 0;
            for (int j = 0; j < 3; ++j)
                cells.codes[std::size_t(c++)] = m.numberCode(d[std::size_t(j)]);
            cells.codes[std::size_t(c++)] = m.textCode(numberText(s[0]) + QLatin1Char('-') + numberText(s[2]));
            cells.codes[std::size_t(c++)] = m.numberCode(features::spanOfSorted(sorted));
            int odd = 0, big = 0;
            const int sum = features::sum(sorted);
            std::array<int, 3> roads{};
            QString straightRoads;
            for (int j = 0; j < 3; ++j) {
                const int v = d[std::size_t(j)];
                odd += digits::isOdd(v) ? 1 : 0;
                big += digits::isBig(v) ? 1 : 0;
                ++roads[std::size_t(digits::road(v))];
                straightRoads += QChar(u'0' + digits::road(v));
            }
            // Odd-to-even and big-to-small ratios count over all three digits; for 3,0,7 the odd
            // count is 2, so the text is "2:1".
            cells.codes[std::size_t(c++)] = m.textCode(numberText(odd) + QLatin1Char(':') + numberText(3 - odd));
            cells.codes[std::size_t(c++)] = m.textCode(numberText(big) + QLatin1Char(':') + numberText(3 - big));
            cells.codes[std::size_t(c++)] = m.numberCode(sum);
            cells.codes[std::size_t(c++)] = m.textCode(sum % 2 != 0 ? QStringLiteral("奇") : QStringLiteral("偶"));
            // The group cell counts digits per road class in class order, while straightRoads
            // writes each position's class in draw order.
            cells.codes[std::size_t(c++)] =
                m.textCode(numberText(roads[0]) + numberText(roads[1]) + numberText(roads[2]));
            cells.codes[std::size_t(c++)] = m.textCode(straightRoads);
            QStringList parts;
            for (int v : consecutiveDigits(sorted))
                parts << numberText(v);
            cells.codes[std::size_t(c++)] = m.textCode(parts.join(QLatin1Char(',')));
            // On the sorted digits the groups are those of equal digits in any place.
            cells.codes[std::size_t(c++)] = m.textCode(sameDigits(sorted).text);
            // The type is tested on the sorted digits, so every number with a repeated digit shows
            // red.
            cells.red = features::numberType(s[0], s[1], s[2]) != features::NumberType::AllDiffer;
            cells.codes[std::size_t(c++)] = m.textCode(features::numberTypeText(sorted));
            cells.made = true;
        }
        // Codes only: no pool entry is dropped while the rows are written.
        CellMatrix::Packed* row = m.row(r);
        int c = 0;
        row[c++].text = m.numberCode(dr.issue);
        row[c++].text = m.textCode(dr.number);
        if (trial) {
            row[c++].text = m.textCode(dr.machine);
            row[c++].text = m.textCode(dr.ballSet);
            row[c++].text = m.textCode(dr.trial);
        }
        // The 14 cached codes follow the issue, number and trial cells in the same order as the
        // format's columns.
        for (std::uint32_t code : cells.codes)
            row[c++].text = code;
        // The number type is the last cached code, so c - 1 is its column in both layouts.
        if (cells.red)
            row[c - 1].fore = red;
        if (in.progress)
            in.progress->yield();
    }
    return res;
}

void registerSummaryTable(AnalysisRegistry& reg)
{
    // The index 18 is the one the window uses for its 综合分析 option button.
    reg.add(18, ShowSummaryTable);
}

} // namespace ana
