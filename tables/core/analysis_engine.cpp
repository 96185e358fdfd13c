/*
 * Runs the registered analysis builders and gives the per-draw types a shared frame. The registry
 * holds one builder per type index and is filled once, on first use, by registerAnalysisTypes.
 * Before calling a builder, run drops every draw whose number is not exactly noNum digits.
 * ShowAnalysis resets the table to the base header and lets the type's header step add columns or
 * refuse the input. It then walks the draws, writing issue and number and calling the row step,
 * reusing the cells of an earlier row with the same digits where the type allows it, and finally
 * calls the post pass.
 */
#include "tables/core/analysis_engine.h"

#include "app/core/digits.h"
#include "app/core/number_features.h"
#include "app/core/runtime.h"
#include "tables/core/analysis_registry.h"

#include <algorithm>
#include <cmath>

namespace ana {

AnalysisRegistry& AnalysisRegistry::instance()
{
    // The lambda runs only on the first call, under the language's one-time initialisation of a
    // function-local static; every later call returns the same filled registry.
    static AnalysisRegistry reg = [] {
        AnalysisRegistry r;
        registerAnalysisTypes(r);
        return r;
    }();
    return reg;
}

void AnalysisRegistry::add(int type, AnalysisBuilder builder)
{
    // An index outside 0..kTypes-1 is ignored without error; adding an index a second time
    // replaces the earlier builder.
    if (type >= 0 && type < kTypes)
        m_builders[std::size_t(type)] = std::move(builder);
}

bool AnalysisRegistry::has(int type) const
{
    return type >= 0 && type < kTypes && bool(m_builders[std::size_t(type)]);
}

AnalysisResult AnalysisRegistry::run(int type, const AnalysisInput& in) const
{
    if (!has(type))
        return {};
    // A stored number of another length or with other characters would be
    // read past its text or as zeros: every analysis leaves such a draw out.
    if (std::any_of(in.draws.begin(), in.draws.end(),
                    [&in](const Draw& d) { return !rt::isDigits(d.number, in.noNum); })) {
        // The copy is made only when at least one draw fails the check, so a range of well-formed
        // numbers is passed to the builder as given.
        AnalysisInput usable = in;
        usable.draws = usableDraws(in.draws, in.noNum);
        return m_builders[std::size_t(type)](usable);
    }
    return m_builders[std::size_t(type)](in);
}

Draws usableDraws(const Draws& draws, int noNum)
{
    Draws out;
    out.reserve(draws.size());
    for (const Draw& d : draws)
        if (rt::isDigits(d.number, noNum))
            out.push_back(d);
    return out;
}

int RowStep::sum() const
{
    // Only the first noNum elements are summed, so the spare element at index noNum never counts.
    return features::sumOf(std::span(d.data(), std::size_t(noNum)));
}

std::array<std::int16_t, 4> digitArray(const QString& number, int noNum)
{
    std::array<std::int16_t, 4> d{};
    // At most three characters are read even for a larger noNum, so element 3 stays 0; with noNum
    // 3, a number whose third character is not a digit gives that element 0.
    const int n = std::clamp(noNum, 0, 3);
    for (int j = 0; j < n; ++j)
        d[std::size_t(j)] = std::int16_t(digits::digitOrZero(number, j));
    return d;
}

AnalysisResult ShowAnalysis(const RowAnalysis& type, const AnalysisInput& in)
{
    AnalysisResult res;
    AnalysisTable& t = res.table;
    const int n = int(in.draws.size());
    const int noNum = std::clamp(in.noNum, 0, 3);

    // Reset: one row per draw under the base header.
    t.format = kBaseHeader;
    // Row 0 is the header and rows 1..n hold the draws, so draw i of the range lands in row i + 1.
    t.resize(n + 1, 2);

    HeaderStep h{in, t, {}, {}, true, 2, 0};
    // A type without a header step adds no columns. A nullopt means the type refused: the result
    // keeps the base-header grid with its empty draw rows and carries the message and focus
    // control.
    std::optional<int> added = type.header ? type.header(h) : std::optional<int>(0);
    if (!added) {
        res.message = h.message;
        res.focusControl = h.focusControl;
        return res;
    }
    h.columns += *added;
    t.setCols(h.columns);

    // The cells from column 2 on of the first row of each number, by the number's
    // digits; a play of longer numbers has too many numbers to keep a slot for each.
    const bool copies =
        in.copySameNumberRows && type.sameForSameNumber && type.row && h.issueAndNumber && t.cols() > 2 && noNum <= 4;
    // The key reads the digits as a decimal number, so 10^noNum slots cover every key; with noNum
    // 3, digits 5, 0, 7 go to slot 507.
    std::vector<std::vector<CellMatrix::Packed>> byNumber(copies ? std::size_t(std::pow(10, noNum)) : 0);
    // The saved packed cells hold codes that are only valid under the generation in which they
    // were taken.
    std::uint32_t generation = t.cells().generation();
    for (int r = 1; r <= n; ++r) {
        const Draw& dr = in.draws[std::size_t(r - 1)];
        RowStep s{in, t, r, dr, noNum, h.param};
        s.d = digitArray(dr.number, noNum);
        if (h.issueAndNumber) {
            t.setNumber(r, 0, dr.issue);
            t.setText(r, 1, dr.number);
        }
        if (copies) {
            if (generation != t.cells().generation()) {
                // The codes were renumbered: the rows kept so far are stale.
                for (auto& saved : byNumber)
                    saved.clear();
                generation = t.cells().generation();
            }
            std::size_t key = 0;
            for (int j = 0; j < noNum; ++j)
                key = key * 10 + std::size_t(s.d[std::size_t(j)]);
            std::vector<CellMatrix::Packed>& saved = byNumber[key];
            // Columns 0 and 1 hold the issue and number, which differ between repeats, so only the
            // cells from column 2 on are saved and copied.
            CellMatrix::Packed* row = t.cells().row(r) + 2;
            if (!saved.empty()) {
                std::copy(saved.begin(), saved.end(), row);
            } else {
                type.row(s);
                // If building this row renumbered the codes, the row is not kept, because its
                // codes belong to a generation that the saved slots do not track.
                if (generation == t.cells().generation())
                    saved.assign(row, row + t.cols() - 2);
            }
        } else if (type.row) {
            type.row(s);
        }
        if (in.progress)
            in.progress->yield();
    }
    // The post pass runs on the finished table, so counts over all rows belong there and not in
    // the row step.
    if (type.post)
        type.post(t);
    return res;
}

AnalysisBuilder rowBuilder(RowAnalysis type)
{
    // The RowAnalysis is captured by value, so the builder does not depend on the caller's copy.
    return [type](const AnalysisInput& in) { return ShowAnalysis(type, in); };
}

} // namespace ana
