// Types 22 and 23: box and straight omission.
#include "tables/core/analysis_engine.h"
#include "tables/core/analysis_registry.h"
#include "tables/core/draw_sequence.h"

namespace ana {
namespace {

// ---- Types 22 组选遗漏 and 23 单选遗漏 ----

std::optional<int> omissionHeader(HeaderStep& h)
{
    static const QString names = QStringLiteral("个十百千万");
    const int n = std::clamp(h.in.noNum, 0, 3);
    for (int p = 1; p <= n; ++p)
        h.table.format += QStringLiteral("|< ") + names.at(n - p) + QStringLiteral("位遗漏");
    h.table.format += QStringLiteral("|<最小遗漏|<遗漏总值|<总值出现次数|<当时遗漏期数|<当时出现次数");
    return n + 5;
}

// The engine lays out the frame; the omissions come from one pass with
// counters over the range, so the repeat counts stay linear in the draws.
AnalysisResult omissionTable(const AnalysisInput& in, bool box)
{
    AnalysisResult res = ShowAnalysis({omissionHeader, nullptr, nullptr}, in);
    AnalysisTable& t = res.table;
    const int n = std::clamp(in.noNum, 0, 3);
    const std::vector<OmissionRow> om = omissionRows(digitRows(in.draws, n), box);
    auto zeroRed = [&t](int r, int c, int v) {
        t.setFore(r, c, v == 0 ? RedText : Black);
        t.setNumber(r, c, v);
    };
    for (int r = 1; r <= int(om.size()); ++r) {
        const OmissionRow& o = om[size_t(r - 1)];
        for (int p = 0; p < n; ++p) {
            if (r == 1)
                t.setNumber(r, 2 + p, 0);
            else
                zeroRed(r, 2 + p, o.positions[size_t(p)]);
        }
        zeroRed(r, 2 + n, o.smallest);
        t.setNumber(r, 3 + n, o.total);
        t.setNumber(r, 5 + n, o.sinceSame);
        t.setNumber(r, 6 + n, o.timesBefore);
    }
    CountColumnValues(t, 3 + n, 4 + n);
    return res;
}

} // namespace

void registerOmissionAnalyses(AnalysisRegistry& reg)
{
    reg.add(22, [](const AnalysisInput& in) { return omissionTable(in, true); });
    reg.add(23, [](const AnalysisInput& in) { return omissionTable(in, false); });
}

} // namespace ana
