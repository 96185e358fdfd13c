#pragma once
// The analysis engine: pure functions from the draws of a range to an
// AnalysisTable. Every analysis of the window (Option1 index 0..29) is a
// builder registered under its index; the window enables an option button
// exactly when a builder is registered for it.
//
// Adding a type's builder:
//  1. Per-draw types (one row per draw, issue and number in columns 0 and 1):
//     write a RowAnalysis { header, row, post } in a file of tables/core; the
//     engine (ShowAnalysis) does the range frame, the reset, the issue and
//     number columns and the progress yields. Trend blocks: writeCountCells,
//     then writeHitCell (analysis_table.h); occurrence counts in `post` with
//     CountColumnValues. A row that follows from the drawn digits alone (it
//     reads no row above it, no count of earlier draws) sets
//     `.sameForSameNumber = true`: each number's row is then built once.
//     Sheets with their own layout: write an AnalysisBuilder directly.
//  2. Declare one registration function for your family in
//     analysis_registry.h, e.g. `void registerDigitClassAnalyses(AnalysisRegistry&)`,
//     that calls `reg.add(4, rowBuilder({.header = bigSmallHeader, .row = bigSmallRow,
//     .sameForSameNumber = true}))` (or `reg.add(20, ShowHotColdList)`).
//  3. Call it from registerAnalysisTypes() in analysis_registry.cpp (one line).
//  4. The registry test in analysis_engine_test.cpp builds every type on the
//     national history with and without the copies; a wrong promise fails it.
// See analysis_sums.cpp (types 0-3) for per-draw types.

#include "app/core/progress.h"
#include "store/core/draw.h"
#include "tables/core/analysis_table.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ana {

// What a run is given. Draws of the analysed range, in ascending issue order,
// never empty (the window reports an empty range itself).
struct AnalysisInput
{
    Draws draws;
    int noNum = 3;        // gNoNum, at most 3 positions are read
    int startIssue = 0;   // StartIssue
    int endIssue = 0;     // EndIssue
    QString intervalText; // cboInterval's text (type 12)
    QString hotText;      // cboHot's text (type 19)
    QString playName;     // gTableName
    bool showTry = false; // gShowTry is not 0
    // The draw of the active play with this issue, if any (the hot/cold list
    // reads the draw after the range). Unset: there is none.
    std::function<std::optional<Draw>(int issue)> drawByIssue;
    // Yielded once per draw; nullptr for none.
    Progress* progress = nullptr;
    // Cleared: every row is built, also for types that set sameForSameNumber,
    // so a run can be compared with the copies that promise allows.
    bool copySameNumberRows = true;
};

struct AnalysisResult
{
    AnalysisTable table;
    // A box the type refused: the message (information icon, "系统提示") and
    // the objectName of the control that then gets the focus. The table is
    // still shown (the emptied grid the Parts describe).
    QString message;
    QString focusControl;

    bool failed() const { return !message.isEmpty(); }
};

using AnalysisBuilder = std::function<AnalysisResult(const AnalysisInput&)>;

// Index 0..29 -> builder.
class AnalysisRegistry
{
public:
    static constexpr int kTypes = 30;
    // The registry with every built type (registerAnalysisTypes has run).
    static AnalysisRegistry& instance();

    void add(int type, AnalysisBuilder builder);
    bool has(int type) const;
    // Runs the type's builder; an empty result when none is registered.
    AnalysisResult run(int type, const AnalysisInput& in) const;

private:
    std::array<AnalysisBuilder, kTypes> m_builders;
};

// ---- The frame of the per-draw types ----

// The header step: append "|" + alignment + caption sections to table.format
// and return how many columns were appended. A type that refuses its input
// sets `message`/`focusControl` and returns std::nullopt: the run stops with
// the grid emptied (base header, one empty row per draw).
struct HeaderStep
{
    const AnalysisInput& in;
    AnalysisTable& table;
    QString message;
    QString focusControl;
    // Cleared by types that lay the grid out themselves (number-count matrices):
    // the engine then writes no issue or number column.
    bool issueAndNumber = true;
    // The column counter after the base columns: 2. A type that replaces the
    // layout sets it to its own column count and returns 0.
    int columns = 2;
    // Anything the header step works out once for its rows (a width, a period).
    int param = 0;
};

// One draw of the per-draw loop.
struct RowStep
{
    const AnalysisInput& in;
    AnalysisTable& table;
    int r = 0;        // the draw's row, 1 for the first draw of the range
    const Draw& draw; // in.draws[r - 1]
    int noNum = 3;    // positions in the digit array
    int param = 0;    // HeaderStep::param
    // Digit array: element j = position j (0 = 百), a non-digit 0; element
    // noNum is the spare one, 0.
    std::array<std::int16_t, 4> d{};

    std::span<std::int16_t> digits() { return std::span(d.data(), std::size_t(noNum) + 1); }
    int sum() const;
    // The drawn number of an earlier row (column 1), empty outside the table.
    QString numberAt(int row) const { return table.text(row, 1); }
};

struct RowAnalysis
{
    std::optional<int> (*header)(HeaderStep&) = nullptr;
    void (*row)(RowStep&) = nullptr;
    // Run after the last draw, e.g. CountColumnValues; nullptr for none.
    void (*post)(AnalysisTable&) = nullptr;
    // The row's cells follow from the drawn digits alone (not from the rows
    // above): the engine writes them once per distinct number and copies
    // them for its repeats.
    bool sameForSameNumber = false;
};

// The engine's frame for one per-draw type: reset, base header "<  期 数  |^奖号",
// header step, the loop over the draws, post pass.
AnalysisResult ShowAnalysis(const RowAnalysis& type, const AnalysisInput& in);
AnalysisBuilder rowBuilder(RowAnalysis type);

// The base header every per-draw type starts from.
inline const QString kBaseHeader = QStringLiteral("<  期 数  |^奖号");

// ---- Digits of a draw ----

// Digit array of a drawn number: element j = character j as a number (0 for
// a non-digit), noNum elements and a spare 0.
std::array<std::int16_t, 4> digitArray(const QString& number, int noNum);

// The draws whose number is exactly noNum digits; the registry runs every
// builder on these alone, and a range without any is a range without draws.
Draws usableDraws(const Draws& draws, int noNum);

} // namespace ana
