// The group 自定义公式: ten formulas, each read once per run.
#include "filter/core/condition_rows.h"

#include "app/core/runtime.h"
#include "filter/core/custom_formula.h"

#include <array>
#include <memory>

namespace filter::rows {

namespace {

// Trims the text box at this row's valueIndex and returns false on empty text without building a
// formula. Otherwise the text is parsed once into a shared CustomFormula that every bet's test
// reuses.
bool readFormula(Compiled& c, const FilterState& s, const filterstats::FilterStatistics&)
{
    const QString text = rt::trim(s.text(Arr::txtFml, c.spec->valueIndex));
    if (text.isEmpty())
        return false;
    c.formula = std::make_shared<const CustomFormula>(text);
    return true;
}

// Depends on readFormula having set c.formula for this row. A bet passes only when the formula
// holds for its digits in bet order.
Outcome formula(const Bet& b, const Compiled& c)
{
    return c.formula->holds(b.digits()) ? Outcome::Pass : Outcome::Fail;
}

// clang-format off
constexpr std::array<ConditionSpec, 10> formulaRows()
{
    constexpr const char* kCaptions[10] = {"公式1", "公式2", "公式3", "公式4", "公式5",
                                           "公式6", "公式7", "公式8", "公式9", "公式10"};
    // Row i uses i as its enable box, tolerance box, text index and screen row. Its tolerance is
    // read from chkDefineCu rather than chkDefine, so 公式3 is enable 2 of chkDefine and tolerance 2
    // of chkDefineCu.
    std::array<ConditionSpec, 10> rows{};
    for (int i = 0; i < 10; ++i)
        rows[std::size_t(i)] = {.caption = kCaptions[i], .checks = Arr::chkDefine,
                                .enable = i, .tolerance = i, .kind = Kind::Custom, .values = Arr::txtFml,
                                .valueIndex = i, .prepare = readFormula, .test = formula, .screenRow = i,
                                .toleranceChecks = Arr::chkDefineCu};
    return rows;
}

const auto kDefine = formulaRows();
// clang-format on

} // namespace

std::span<const ConditionSpec> Define()
{
    return kDefine;
}

} // namespace filter::rows
