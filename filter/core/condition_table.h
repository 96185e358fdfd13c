#pragma once
// The condition table: one row per filter condition of the system, in test
// order within its group, and the 21 groups in their fixed test order. The
// table drives the per-bet test, builds the widgets of the filter pages and
// places them in their frames.
//
// Adding a condition (a row) to a group and its test:
//  1. The group's rows live in a condition_rows_<groups>.cpp file, defining
//     the function `rows::<Group>()` declared in condition_rows.h. Rows are
//     listed in the group's test order; see condition_rows_basic.cpp for
//     three complete groups.
//  2. Fill a ConditionSpec: the check-box array and the enable and tolerance
//     indexes, the caption, the Kind of its value control with that control's
//     array and indexes, the box captions, and its line within the frame
//     (screenRow). Its arrays are its group's (kGroups in condition_table.cpp);
//     the row lies in the frame that holds its enable box.
//  3. Give it its test: for the generic kinds a `value` function (the bet's
//     value for ValueList / CountBoxes / SetCount) or a `classOf` function
//     (the class of one digit for PatternBoxes / Options / CountCode /
//     ClassPattern); for Kind::Custom a `prepare` hook that reads the state
//     into the Compiled condition (and may set its `test`). A test returns
//     Outcome::Error where the system's test ended in an error (the bet fails
//     whatever the tolerance). A row whose test reads the latest draw sets
//     `needsLatestDraw`; one with bound boxes that must be numbers sets
//     `bounds`: the run refuses to start on them (run_checks.cpp). A row
//     whose test reads the omissions or the history strings sets
//     `needsOmissions` or `needsHistory`: the run computes them from the held
//     draws only when an enabled row asks.
//  4. Add the condition to bench/filter_bench.cpp and test it in
//     tests/unit/filter_conditions_test.cpp style (a table of bets).
//
// Adding a group: its control arrays in control_arrays.h (Arr) and
// control_arrays.cpp (kArrays: name, template key, size, clearing); its rows
// as above, in a `rows::<Group>()` declared in condition_rows.h; one line in
// kGroups (condition_table.cpp) at its place in the test order: caption,
// frame, page, place on the page, rows, arrays. The frames of each page, the
// frame of every control and the test order follow from kGroups. A locked
// pattern box with a "…" button also needs its entry in kPatternBoxes
// (filter/gui/filter_pages.cpp). tests/gui/filter_frames_test.cpp and the
// group order in tests/unit/filter_engine_test.cpp write out what the user
// sees independently, so they get the new group by hand.

#include "filter/core/control_arrays.h"
#include "filter/core/value_list.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

class CustomFormula;

namespace filterstats {
struct FilterStatistics;
}

namespace filter {

struct ConditionSpec;

// Where a frame stands on its page: two columns of an upper and a lower frame,
// or one frame down the whole left column.
enum class Place
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
    LeftFull
};

// The cell of a page's grid that a place covers.
struct GridCell
{
    int row;
    int col;
    int rowSpan;
};
GridCell gridCell(Place p);

// A condition group: its frame on the filter pages, its rows and the control
// arrays whose controls lie in its frame.
struct GroupSpec
{
    const char* caption; // the frame's caption
    const char* frame;   // the frame's object name
    int page;            // 0 .. 5
    Place place;
    std::span<const ConditionSpec> (*rows)(); // in the group's test order
    std::initializer_list<Arr> arrays;
};

// The groups in their test order.
std::span<const GroupSpec> groups();

// A frame of the filter pages.
struct FrameSpec
{
    const char* frame;
    const char* caption;
    Place place;
    // A frame laid over another (胆码数字 over 胆码): the frame it covers. The
    // pages place it themselves; it is no cell of the page's grid.
    const char* over = nullptr;
};

// The frames of a page in reading order (the upper row left to right, then
// the lower row), a frame laid over another right after it.
std::vector<FrameSpec> pageFrames(int page);

// The object name of the frame that holds element `index` of array `a`;
// nullptr for the total-tolerance row, which lies below the frames of page one.
const char* homeFrame(Arr a, int index);

// The digits of one bet: d in position order (百 first), s the sorted copy;
// n positions are used, element n is the spare 0.
struct Bet
{
    std::array<int, 4> d{};
    std::array<int, 4> s{};
    int n = 3;

    std::span<const int> digits() const { return {d.data(), std::size_t(n)}; }
    std::span<const int> sorted() const { return {s.data(), std::size_t(n)}; }
};

enum class Outcome : std::uint8_t
{
    Pass,
    Fail,
    Error
};

enum class Kind : std::uint8_t
{
    ValueList,    // value box `values`(valueIndex): value(bet) in the value list
    CountBoxes,   // count boxes firstBox..lastBox: value(bet) among the joined captions
    SetCount,     // digit-set box `values`(valueIndex) and count boxes: positions whose digit is in the set
    PatternBoxes, // pattern boxes: the bet's two-class pattern (classOf 0 = first class) among the ticked
    Options,      // option buttons `values`: classOf(bet's value) must be the selected button
    CountCode,    // locked box: the count code of three classes occurs in its text
    ClassPattern, // locked box: the class pattern (names, or letters) occurs in its text
    Custom,       // `prepare` reads what it needs; `test` decides
};

struct Compiled;
struct ConditionSpec;

// The bet's value (ValueList, CountBoxes, Options: the class then comes from classOf(value)).
using ValueFn = std::int64_t (*)(const Bet&, const Compiled&);
// The class of one digit, 0 = first class (PatternBoxes, CountCode, ClassPattern).
using ClassFn = int (*)(int digit, const Compiled&);
using TestFn = Outcome (*)(const Bet&, const Compiled&);
// Reads the state into `c`; false leaves the condition untested.
using PrepareFn = bool (*)(Compiled& c, const FilterState& s, const filterstats::FilterStatistics& stats);

struct ConditionSpec
{
    const char* caption; // the enable box's caption
    Arr checks;          // the check-box array of the group
    int enable;          // enable box index in `checks`
    int tolerance;       // tolerance box "容错" index in `checks`
    Kind kind;
    Arr values = Arr::Count; // value box / locked box / set box / option array
    int valueIndex = 0;
    int firstBox = -1; // count, pattern, position or type boxes in `checks`
    int lastBox = -1;
    const char* boxCaptions = "";  // captions of firstBox..lastBox, or of the option buttons, "|" between
    const char* classNames = "";   // PatternBoxes: first and second class; ClassPattern: the three names
    const char* classLetters = ""; // ClassPattern: the three letters (the box text is upper-cased)
    ValueFn value = nullptr;
    ClassFn classOf = nullptr;
    PrepareFn prepare = nullptr;      // Custom, or extra reading for a generic kind
    TestFn test = nullptr;            // Custom
    bool noneHolds = true;            // Options: no button selected lets the bet pass
    int screenRow = 0;                // row within the frame, from the top
    Arr toleranceChecks = Arr::Count; // the tolerance box's array when it is not `checks` (公式: chkDefineCu)
    const char* valueCaptions = "";   // rows with boxes: labels before and after the value control, "|" between
    bool boxesRightToLeft = false;    // the boxes stand in falling index order on screen
    bool needsLatestDraw = false;     // the value reads the latest draw: no run without one
    bool needsOmissions = false;      // the test reads stats.yiLou
    bool needsHistory = false;        // the test reads stats.history
    // The low and high bound boxes, which must read as numbers when the row is on.
    std::array<Arr, 2> bounds{Arr::Count, Arr::Count};

    Arr toleranceArray() const { return toleranceChecks == Arr::Count ? checks : toleranceChecks; }
};

// A condition read from the state for one run.
struct Compiled
{
    const ConditionSpec* spec = nullptr;
    const filterstats::FilterStatistics* stats = nullptr;
    TestFn test = nullptr;
    ValueFn value = nullptr;                      // spec.value, or the generic one of its kind
    bool tolerant = false;                        // its tolerance box counts (total tolerance on and its box ticked)
    ValueList values;                             // ValueList
    std::uint32_t counts = 0;                     // CountBoxes, SetCount: bit k = count k accepted (0..31)
    QString joined;                               // CountBoxes, SetCount: joined captions for larger counts
    std::bitset<64> table;                        // PatternBoxes, CountCode, ClassPattern: accepted patterns or codes
    std::array<std::uint16_t, 3> sets{};          // digit masks (bit d = digit d)
    int option = -1;                              // Options: the selected button
    QString text;                                 // Custom: the text it tests
    double low = 0, high = 0;                     // Custom: bounds
    std::shared_ptr<const CustomFormula> formula; // 自定义公式: the formula read once per run
    std::uint8_t generic = 0;                     // the engine's own test of a generic kind, called without indirection
    std::array<std::uint8_t, 10> digitClass{};    // classOf of each digit, read once per run
    int n = 3;                                    // digits per bet in this run
    std::vector<int> keyCounts; // texts searched for the bet's digits: occurrences per key (keyOccurrences)
};

// Every row of the system, group by group in test order.
std::span<const ConditionSpec> conditionTable();

// Occurrences in `text`, left to right without overlap, of every key of n
// ASCII digits, indexed by keyIndex: a text searched for every bet is read
// once per run.
std::vector<int> keyOccurrences(QStringView text, int n);
// The key of n digits (position order or sorted) as an index into keyOccurrences.
inline int keyIndex(const std::array<int, 4>& digits, int n)
{
    int k = 0;
    for (int p = 0; p < n; ++p)
        k = k * 10 + digits[std::size_t(p)];
    return k;
}

// Helpers for rows: the set of digits whose character occurs in the text.
std::uint16_t digitMask(const QString& text);
inline bool inMask(std::uint16_t mask, int digit)
{
    return digit >= 0 && digit < 10 && (mask >> digit) & 1;
}

} // namespace filter
