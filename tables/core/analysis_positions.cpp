// Types 27-29: position sums and differences, position products, amplitudes.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_features.h"
#include "tables/core/row_digits.h"

#include "app/core/number_features.h"

namespace ana {
namespace {

// ---- Type 27 位和位差分析 ----

std::optional<int> sumDiffHeader(HeaderStep& h)
{
    // sumDiffRow writes the values of positionSumsAndDifferences into columns 2 on, in order, so
    // that result's order must match these six captions.
    h.table.format += QStringLiteral("|<百+十|<百+个|<十+个|<百-十|<百-个|<十-个");
    return 6;
}

void sumDiffRow(RowStep& s)
{
    const std::vector<int> v = positionSumsAndDifferences(digitsOf(s));
    for (size_t i = 0; i < v.size(); ++i)
        s.table.setNumber(s.r, 2 + int(i), v[i]);
}

// ---- Type 28 位积和分析 ----

std::optional<int> productHeader(HeaderStep& h)
{
    h.table.format += QStringLiteral("|<位积和|<反位积和");
    return 2;
}

void productRow(RowStep& s)
{
    // With fewer than three positions, both product cells stay empty.
    if (s.noNum < 3)
        return;
    const auto [forward, backward] = positionProducts(digitsOf(s));
    s.table.setNumber(s.r, 2, forward);
    s.table.setNumber(s.r, 3, backward);
}

// ---- Type 29 振幅分析 ----

std::optional<int> amplitudeHeader(HeaderStep& h)
{
    // Three groups of ten columns, one group per position for amplitudes 0..9, plus the smallest:
    // 31 columns, so the last column is 32.
    for (const QString& p : {QStringLiteral("|^百"), QStringLiteral("|^十"), QStringLiteral("|^个")})
        for (int v = 0; v <= 9; ++v)
            h.table.format += p + QString::number(v);
    h.table.format += QStringLiteral("|<最小");
    return 31;
}

void amplitudeRow(RowStep& s)
{
    static constexpr QRgb kinds[3] = {HitRed, HitGreen, HitBlue};
    // The first draw of the range has no previous draw, so its row stays empty; row r's previous
    // draw is in.draws[r - 2].
    if (s.r < 2 || s.noNum < 3)
        return;
    const auto previous = digitArray(s.in.draws[size_t(s.r - 2)].number, s.noNum);
    const DigitArray before = digitArrayOf(previous, s.noNum);
    const std::vector<int> a = amplitudes(digitsOf(s), before);
    AnalysisTable& t = s.table;
    // The thirty amplitude columns first become counts carried on from the row above, so each hit
    // colour restarts a count at 1.
    writeCountCells(t, s.r, {2, 30, 2, true, 12, 10});
    for (int p = 0; p < 3; ++p)
        writeHitCell(t, s.r, 2 + 10 * p + a[size_t(p)], a[size_t(p)], kinds[p]);
    const int smallest = features::smallestAmplitude(digitsOf(s), before);
    if (smallest == 0)
        t.setFore(s.r, 32, RedText);
    t.setNumber(s.r, 32, smallest);
}

} // namespace

void registerPositionAnalyses(AnalysisRegistry& reg)
{
    reg.add(27, rowBuilder({.header = sumDiffHeader, .row = sumDiffRow, .sameForSameNumber = true}));
    reg.add(28, rowBuilder({.header = productHeader, .row = productRow, .sameForSameNumber = true}));
    // Amplitudes read the previous draw, so type 29 cannot promise the same cells for the same
    // number.
    reg.add(29, rowBuilder({amplitudeHeader, amplitudeRow, nullptr}));
}

} // namespace ana
