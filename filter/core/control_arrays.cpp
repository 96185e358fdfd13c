/*
 * Describes every filter control array in one table whose rows must match Arr one for one and in
 * order, which is checked at compile time, so arraySpec reaches a row by indexing with the Arr
 * value. FilterState holds a vector of flags and a vector of texts for each array, sized from its
 * row. It fills the texts with the row's initial value and selects the first button of each option
 * group. clearedState copies a state and resets each array from its clearFrom element on, skipping
 * rows whose clearFrom is -1. objectName builds control names from the row's name and single flag.
 */
#include "filter/core/control_arrays.h"

namespace filter {

namespace {
using K = ControlKind;
using S = Section;

// clearFrom -1: clearing leaves the array as it is.
constexpr ArraySpec kArrays[] = {
    {Arr::chkError, "chkError", "chkError", K::Check, 1, true, S::Filter, "0", 0, ""},
    {Arr::txtMinError, "txtMinError", "txtMinError", K::TrimmedText, 1, true, S::Filter, "", 0, ""},
    {Arr::txtMaxError, "txtMaxError", "txtMaxError", K::TrimmedText, 1, true, S::Filter, "", 0, ""},
    {Arr::chkOdd, "chkOdd", "chkOdd", K::Check, 18, false, S::Filter, "0", 0, ""},
    {Arr::OpOdd, "OpOdd", "opOdd", K::Option, 2, false, S::Filter, "0", 0, ""},
    {Arr::chkDX, "chkDX", "chkDX", K::Check, 18, false, S::Filter, "0", 0, ""},
    {Arr::OpDX, "OpDX", "opDX", K::Option, 2, false, S::Filter, "0", 0, ""},
    {Arr::chkHe, "chkHe", "chkHe", K::Check, 16, false, S::Filter, "0", 0, ""},
    {Arr::txtHe, "txtHe", "txtHe", K::Text, 3, false, S::Filter, "", 0, ""},
    {Arr::chkQTH, "chkQTH", "chkQTH", K::Check, 8, false, S::Filter, "0", 0, ""},
    {Arr::txtQTH, "txtQTH", "txtQTH", K::Text, 4, false, S::Filter, "", 0, ""},
    {Arr::chkYl, "chkYl", "chkYl", K::Check, 12, false, S::Filter, "0", 0, ""},
    {Arr::txtYl, "txtYl", "txtYl", K::Text, 6, false, S::Filter, "", 0, ""},
    {Arr::chk012, "chk012", "chk012", K::Check, 22, false, S::Filter, "0", 0, ""},
    {Arr::txt012, "txt012", "txt012", K::Text, 2, false, S::Filter, "", 0, ""},
    {Arr::chkDZ, "chkDZ", "chkDZ", K::Check, 24, false, S::Filter, "0", 0, ""},
    {Arr::OpDZ, "OpDZ", "opDZ", K::Option, 3, false, S::Filter, "0", 0, ""},
    {Arr::txtDZ, "txtDZ", "txtDZ", K::Text, 2, false, S::Filter, "", 0, ""},
    {Arr::chkHot, "chkHot", "chkHot", K::Check, 22, false, S::Filter, "0", 0, ""},
    {Arr::txtHot, "txtHot", "txtHot", K::Text, 5, false, S::Filter, "", 3, ""},
    {Arr::chkLin, "chkLin", "chkLin", K::Check, 22, false, S::Filter, "0", 0, ""},
    {Arr::txtLin, "txtLin", "txtLin", K::Text, 5, false, S::Filter, "", 3, ""},
    {Arr::chkFu, "chkFu", "chkFu", K::Check, 22, false, S::Filter, "0", 0, ""},
    {Arr::txtFu, "txtFu", "txtFu", K::Text, 5, false, S::Filter, "", 3, ""},
    {Arr::chkYH, "chkYH", "chkYH", K::Check, 10, false, S::Filter, "0", 0, ""},
    {Arr::txtYH, "txtYH", "txtYH", K::Text, 5, false, S::Filter, "", 0, ""},
    {Arr::chkZH, "chkZH", "chkzh", K::Check, 18, false, S::Filter, "0", 0, ""},
    {Arr::OpZH, "OpZH", "opzh", K::Option, 2, false, S::Filter, "0", 0, ""},
    {Arr::chkDan, "chkDan", "chkDan", K::Check, 64, false, S::Filter, "0", 0, ""},
    {Arr::txtDan, "txtDan", "txtDan", K::Text, 11, false, S::Filter, "", 0, ""},
    {Arr::chkWei, "chkWei", "chkwei", K::Check, 12, false, S::Filter, "0", 0, ""},
    {Arr::txtWei, "txtWei", "txtWei", K::Text, 6, false, S::Filter, "", 0, ""},
    {Arr::chkWj, "chkWj", "chkWj", K::Check, 4, false, S::Filter, "0", 0, ""},
    {Arr::txtWj, "txtWj", "txtWj", K::Text, 2, false, S::Filter, "", 0, ""},
    {Arr::chkJJ, "chkJJ", "chkJJ", K::Check, 4, false, S::Filter, "0", 0, ""},
    {Arr::txtJJ, "txtJJ", "txtJJ", K::Text, 2, false, S::Filter, "", 0, ""},
    {Arr::chkZf, "chkZf", "chkZf", K::Check, 8, false, S::Filter, "0", 0, ""},
    {Arr::txtZf, "txtZf", "txtZf", K::Text, 4, false, S::Filter, "", 0, ""},
    {Arr::chkZX, "chkZX", "chkZX", K::Check, 27, false, S::Filter, "0", 0, ""},
    {Arr::txtZX, "txtZX", "txtZX", K::Text, 4, false, S::Filter, "", 0, ""},
    {Arr::chkBJ, "chkBJ", "chkbj", K::Check, 6, false, S::Filter, "0", 0, ""},
    {Arr::cboBJ, "cboBJ", "cboBJ", K::Combo, 3, false, S::Filter, ">", -1, ""},
    {Arr::chkLS, "chkLS", "chkLS", K::Check, 2, false, S::Filter, "0", 0, ""},
    {Arr::opLS, "opLS", "opLS", K::Option, 2, false, S::Filter, "0", 0, ""},
    {Arr::cboLS, "cboLS", "cboLS", K::Combo, 1, true, S::Filter, "", -1, "全部"},
    {Arr::chkDefine, "chkDefine", "chkDefine", K::Check, 10, false, S::Define, "0", 0, ""},
    {Arr::chkDefineCu, "chkDefineCu", "chkDefineCu", K::Check, 10, false, S::Define, "0", 0, ""},
    {Arr::txtFml, "txtFml", "txtFml", K::TrimmedText, 10, false, S::Define, "", 0, ""},
    {Arr::txtZDefine, "txtZDefine", "", K::Text, 1, true, S::None, "", -1, "12357"},
    {Arr::cboLSMin, "cboLSMin", "", K::Combo, 1, true, S::None, "", -1, "0"},
    {Arr::cboLSMax, "cboLSMax", "", K::Combo, 1, true, S::None, "", -1, "0"},
};
// One row per Arr value: a row too many or too few stops the build.
static_assert(std::size(kArrays) == std::size_t(kArrayCount));

// True only when each row sits at the index of its own id, e.g. row 3 must hold Arr::chkOdd;
// arraySpec depends on this.
constexpr bool ordered()
{
    for (std::size_t i = 0; i < std::size(kArrays); ++i)
        if (int(kArrays[i].id) != int(i))
            return false;
    return true;
}
static_assert(ordered(), "kArrays must follow the order of Arr");
} // namespace

std::span<const ArraySpec> arraySpecs()
{
    return kArrays;
}

const ArraySpec& arraySpec(Arr a)
{
    // Direct indexing is valid because ordered() holds; Arr::Count has no row, so a must name one
    // of the arrays.
    return kArrays[std::size_t(a)];
}

QString objectName(Arr a, int index)
{
    const ArraySpec& s = arraySpec(a);
    if (s.single)
        return QString::fromLatin1(s.name);
    // An array element gets its index after an underscore, so chkOdd with index 3 gives
    // "chkOdd_3"; a single control ignores the index.
    return QStringLiteral("%1_%2").arg(QLatin1String(s.name)).arg(index);
}

FilterState::FilterState()
{
    for (const ArraySpec& s : kArrays) {
        const auto i = std::size_t(s.id);
        // Every array gets both a flag and a text per element, whatever its kind, so on() and
        // text() are valid for any index below size.
        m_on[i].assign(std::size_t(s.size), false);
        // Text elements start with the row's initial text, e.g. txtZDefine with "12357" and cboLS
        // with "全部"; most rows give an empty string.
        m_text[i].assign(std::size_t(s.size), QString::fromUtf8(s.initial));
        // Option groups start with their first button selected.
        if (s.kind == ControlKind::Option)
            m_on[i][0] = true;
    }
}

int FilterState::selected(Arr a) const
{
    const auto& v = m_on[std::size_t(a)];
    // The first set flag wins, so the lowest selected index comes back even when several are set.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i])
            return int(i);
    return -1;
}

void FilterState::select(Arr a, int i)
{
    auto& v = m_on[std::size_t(a)];
    // Exactly element i ends up set; an i outside 0..size-1, such as -1, leaves the whole group
    // unselected.
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k] = int(k) == i;
}

FilterState clearedState(const FilterState& s)
{
    FilterState c = s;
    for (const ArraySpec& a : kArrays) {
        // A clearFrom of -1 keeps the whole array: cboBJ, cboLS, txtZDefine, cboLSMin and
        // cboLSMax.
        if (a.clearFrom < 0)
            continue;
        // Elements before clearFrom stay: txtHot has size 5 and clearFrom 3, so elements 0..2 keep
        // their text and elements 3 and 4 are emptied.
        for (int i = a.clearFrom; i < a.size; ++i) {
            switch (a.kind) {
            case ControlKind::Check:
                c.setOn(a.id, i, false);
                break;
            case ControlKind::Text:
            case ControlKind::TrimmedText:
            case ControlKind::Combo:
                // Texts become empty, not the row's initial value.
                c.setText(a.id, i, QString());
                break;
            case ControlKind::Option:
                break;
            }
        }
        // Every option row has clearFrom 0, so each group goes back to its first button; this is
        // done once per group here, because the loop above leaves option elements alone.
        if (a.kind == ControlKind::Option)
            c.select(a.id, 0);
    }
    // The argument is untouched; the caller gets the cleared copy.
    return c;
}

} // namespace filter
