#pragma once
// Every control of the filter pages, as control arrays: check boxes, option
// buttons, text and combo boxes. The table gives each array its object name,
// its template key prefix, its size and how clearing and templates treat it;
// FilterState holds the state of all of them, so the test, the pages, the
// clearing and the templates all work from one description.

#include <QString>

#include <array>
#include <span>
#include <vector>

namespace filter {

// The arrays, in the order the template's "Filter" section writes them, then
// the formulas of "Define", then the controls no template holds.
enum class Arr : int
{
    chkError,
    txtMinError,
    txtMaxError,
    chkOdd,
    OpOdd,
    chkDX,
    OpDX,
    chkHe,
    txtHe,
    chkQTH,
    txtQTH,
    chkYl,
    txtYl,
    chk012,
    txt012,
    chkDZ,
    OpDZ,
    txtDZ,
    chkHot,
    txtHot,
    chkLin,
    txtLin,
    chkFu,
    txtFu,
    chkYH,
    txtYH,
    chkZH,
    OpZH,
    chkDan,
    txtDan,
    chkWei,
    txtWei,
    chkWj,
    txtWj,
    chkJJ,
    txtJJ,
    chkZf,
    txtZf,
    chkZX,
    txtZX,
    chkBJ,
    cboBJ,
    chkLS,
    opLS,
    cboLS,
    chkDefine,
    chkDefineCu,
    txtFml,
    txtZDefine,
    cboLSMin,
    cboLSMax,
    Count
};
inline constexpr int kArrayCount = int(Arr::Count);

enum class ControlKind
{
    Check,       // check box: ticked or not
    Option,      // option button of a group: selected or not
    Text,        // text box
    TrimmedText, // text box whose template value is trimmed (" " when empty)
    Combo,       // editable or list combo box: its text
};

enum class Section
{
    Filter,
    Define,
    None, // not held by a template
};

struct ArraySpec
{
    Arr id;
    const char* name; // object name base: "chkOdd" gives chkOdd_0 ..; a single control keeps it whole
    const char* key;  // template key prefix, in the system's spelling
    ControlKind kind;
    int size;    // elements 0 .. size-1; 1 for a single control
    bool single; // one control, not an array (no index in names and keys)
    Section section;
    const char* templateDefault; // value read when the key is missing
    int clearFrom;               // clearing empties or unticks elements from here on; -1 leaves the array
    const char* initial;         // text or state when the window opens
};

// All arrays, indexed by Arr.
std::span<const ArraySpec> arraySpecs();
const ArraySpec& arraySpec(Arr a);

// Object name of one element: "chkOdd_3", or the single control's name.
QString objectName(Arr a, int index);

// The state of every filter control.
class FilterState
{
public:
    // The state of a window that has just opened.
    FilterState();

    bool on(Arr a, int i) const { return m_on[std::size_t(a)][std::size_t(i)]; }
    void setOn(Arr a, int i, bool v) { m_on[std::size_t(a)][std::size_t(i)] = v; }
    const QString& text(Arr a, int i = 0) const { return m_text[std::size_t(a)][std::size_t(i)]; }
    void setText(Arr a, int i, const QString& v) { m_text[std::size_t(a)][std::size_t(i)] = v; }
    void setText(Arr a, const QString& v) { setText(a, 0, v); }
    // The selected button of an option group, -1 when none.
    int selected(Arr a) const;
    void select(Arr a, int i);

    friend bool operator==(const FilterState&, const FilterState&) = default;

private:
    std::array<std::vector<bool>, kArrayCount> m_on;
    std::array<std::vector<QString>, kArrayCount> m_text;
};

// Clearing all conditions: what "清空过滤" leaves (digit sets, operators,
// history period and bounds, prime set stay).
FilterState clearedState(const FilterState& s);

} // namespace filter
