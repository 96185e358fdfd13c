// Indexes 20, 21, 24: the hot/cold list, the correlation sheet and the omission list.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/digit_sheets.h"

#include "app/core/runtime.h"

namespace ana {
namespace {

DigitRows rowsOf(const AnalysisInput& in)
{
    return digitRows(in.draws, std::clamp(in.noNum, 0, 3));
}

// "   位    置  " and the digits 0 to 9, each followed by `blanks` blanks.
QString digitHeader(int blanks)
{
    QString f = QStringLiteral("   位    置  ");
    for (int v = 0; v <= 9; ++v)
        f += QLatin1Char('|') + QString::number(v) + QString(blanks, QLatin1Char(' '));
    return f;
}

void writeRanking(AnalysisTable& t, int row, const QString& caption, const Ranking& ranking, bool reversed)
{
    t.setText(row, 0, caption);
    t.setText(row + 1, 0, QStringLiteral("出现次数"));
    for (int i = 0; i < 10; ++i) {
        // The cold-to-hot rows read the same ranking from its end, so they mirror the hot-to-cold
        // rows exactly, ties included.
        const RankedDigit& x = ranking[size_t(reversed ? 9 - i : i)];
        t.setNumber(row, 1 + i, x.digit);
        t.setNumber(row + 1, 1 + i, x.count);
    }
}

AnalysisResult ShowHotColdList(const AnalysisInput& in)
{
    AnalysisResult res;
    AnalysisTable& t = res.table;
    // Rows: header, digits and counts (1-2), the two rankings (4-5, 7-8) and the next draw (10);
    // rows 3, 6 and 9 stay blank.
    t.resize(11, 11);
    t.format = digitHeader(5);
    const std::array<int, 10> counts = digitCounts(rowsOf(in));
    t.setText(1, 0, QStringLiteral("号码"));
    t.setText(2, 0, QStringLiteral("出现次数"));
    for (int x = 0; x <= 9; ++x) {
        t.setNumber(1, 1 + x, x);
        t.setNumber(2, 1 + x, counts[size_t(x)]);
    }
    const Ranking ranking = rankDescending(counts);
    writeRanking(t, 4, QStringLiteral("号码(热->冷)"), ranking, false);
    writeRanking(t, 7, QStringLiteral("号码(冷->热)"), ranking, true);

    // The draw after the range; a gap in the issue numbering means none.
    const std::optional<Draw> next = in.drawByIssue ? in.drawByIssue(in.endIssue + 1) : std::nullopt;
    // Without a next draw whose number passes rt::isDigits for noNum digits, the sheet ends after
    // the rankings.
    if (!next || !rt::isDigits(next->number, in.noNum))
        return res;
    t.setText(10, 0, numberText(next->issue) + QStringLiteral("开奖号码"));
    t.setText(10, 1, next->number);
    // Rows 1, 4 and 7 hold one digit per cell; each digit the next number holds gets red text in
    // all three rows.
    for (int row : {1, 4, 7})
        for (int c = 1; c <= 10; ++c)
            if (next->number.contains(t.text(row, c)))
                t.setFore(row, c, RedText);
    return res;
}

AnalysisResult ShowOmissionList(const AnalysisInput& in)
{
    // Position p counts from the first digit, so names.at(n - p) gives 百, 十, 个 for p = 1, 2, 3
    // when n is 3.
    static const QString names = QStringLiteral("个十百千万");
    const int n = std::clamp(in.noNum, 0, 3);
    AnalysisResult res;
    AnalysisTable& t = res.table;
    // Header, the 号码 row, one row per position and the box row: n + 4 rows.
    t.resize(n + 4, 11);
    t.format = digitHeader(3);
    const OmissionSheet sheet = omissionSheet(rowsOf(in), n);
    t.setText(1, 0, QStringLiteral("号码"));
    for (int x = 0; x <= 9; ++x)
        t.setNumber(1, 1 + x, x);
    // One straight omission row per digit position, its values from omissionSheet's per-position
    // array.
    for (int p = 1; p <= n; ++p) {
        t.setText(1 + p, 0, names.at(n - p) + QStringLiteral("位单选遗漏"));
        for (int x = 0; x <= 9; ++x)
            t.setNumber(1 + p, 1 + x, sheet.straight[size_t(p - 1)][size_t(x)]);
    }
    t.setText(n + 3, 0, QStringLiteral("组选遗漏次数"));
    for (int x = 0; x <= 9; ++x)
        t.setNumber(n + 3, 1 + x, sheet.box[size_t(x)]);
    return res;
}

AnalysisResult ShowCorrelation(const AnalysisInput& in)
{
    AnalysisResult res;
    AnalysisTable& t = res.table;
    t.resize(11, 11);
    // A 号码 column and ten 相关号 columns, one per rank.
    t.format = QStringLiteral("号码");
    for (int i = 0; i < 10; ++i)
        t.format += QStringLiteral("|<相关号  ");
    const Correlation c = correlation(rowsOf(in));
    for (int h = 0; h <= 9; ++h) {
        t.setNumber(1 + h, 0, h);
        // Row h ranks how often each digit came with h, most often first, each cell written as
        // digit(count次).
        const Ranking ranking = rankDescending(c[size_t(h)]);
        for (int i = 0; i < 10; ++i)
            t.setText(1 + h, 1 + i,
                      numberText(ranking[size_t(i)].digit) + QLatin1Char('(') + numberText(ranking[size_t(i)].count) +
                          QStringLiteral("次)"));
    }
    return res;
}

} // namespace

void registerDigitSheets(AnalysisRegistry& reg)
{
    reg.add(20, ShowHotColdList);
    reg.add(21, ShowCorrelation);
    reg.add(24, ShowOmissionList);
}

} // namespace ana
