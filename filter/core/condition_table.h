#pragma once
// The condition table: one row per filter condition of the system, in test
// order within its group, and the 21 groups in their fixed test order. The
// table drives the per-bet test, builds the widgets of the filter pages and
// places them in their frames.
//
// Adding a condition (a row) and its test:
//  1. The group's rows live in a condition_rows_<groups>.cpp file, defining
//     the function `rows<Group>()` declared in condition_rows.h. Rows are
//     listed in the group's test order; see condition_rows_basic.cpp for
//     three complete groups.
//  2. Fill a ConditionSpec: the check-box array and the enable and tolerance
//     indexes, the caption, the Kind of its value control with that control's
//     array and indexes, the box captions, and the place on screen
//     (screenRow within the frame; `frame` only when the row lies in another
//     frame than its group's, as the 胆码数字 rows do).
//  3. Give it its test: for the generic kinds a `value` function (the bet's
//     value for ValueList / CountBoxes / SetCount) or a `classOf` function
//     (the class of one digit for PatternBoxes / Options / CountCode /
//     ClassPattern); for Kind::Custom a `prepare` hook that reads the state
//     into the Compiled condition (and may set its `test`). A test returns
//     Outcome::Error where the system's test ended in an error (the bet fails
//     whatever the tolerance).
//  4. Add the condition to bench/filter_bench.cpp and test it in
//     tests/unit/filter_conditions_test.cpp style (a table of bets).
// Every control array (its size, template key, clearing) is already in
// control_arrays.h; rows only point into it.

#include "filter/core/control_arrays.h"
#include "filter/core/value_list.h"

#include <QString>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class CustomFormula;

namespace filterstats {
struct FilterStatistics;
}

namespace filter {

// The 21 groups, numbered in their test order.
enum class Group : int {
    Yl = 1,   // "遗漏"
    Odd,      // "奇偶"
    DX,       // "大小"
    He,       // "和值与合值"
    QTH,      // "特码和"
    Road012,  // "012路"
    DZ,       // "大中小"
    ZH,       // "质合"
    YH,       // "余数和"
    Hot,      // "热温冷"
    Lin,      // "邻孤传"
    Fu,       // "复隔中"
    Dan,      // "胆码"
    Wei,      // "位和与位差"
    Wj,       // "位积和与反位积和"
    Zf,       // "振幅"
    ZX,       // "杂项"
    LS,       // "历史开奖"
    BJ,       // "大小比较"
    JJ,       // "交集"
    Define,   // "自定义公式"
};
inline constexpr int kGroupCount = 21;

// Where a frame stands on its page.
enum class Place { UpperLeft, UpperRight, LowerLeft, LowerRight, LeftFull };

struct GroupSpec
{
    Group group;
    const char* caption; // the frame's caption
    const char* frame;   // the frame's object name
    int page;            // 0 .. 5
    Place place;
};

// Frames of the pages that belong to no group of their own (胆码数字 extends 胆码).
struct FrameSpec
{
    const char* frame;
    const char* caption;
    int page;
    Place place;
};

std::span<const GroupSpec> groupSpecs(); // in test order
const GroupSpec& groupSpec(Group g);
// Every frame of the six pages, Frame25 included.
std::span<const FrameSpec> frameSpecs();

// The digits of one bet: d in position order (百 first), s the sorted copy;
// n positions are used, element n is the spare 0.
struct Bet
{
    std::array<int, 4> d{};
    std::array<int, 4> s{};
    int n = 3;
    int sum() const { return d[0] + d[1] + d[2] + d[3]; }
};

enum class Outcome : std::uint8_t { Pass, Fail, Error };

enum class Kind : std::uint8_t {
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
    Group group;
    const char* caption; // the enable box's caption
    Arr checks;          // the check-box array of the group
    int enable;          // enable box index in `checks`
    int tolerance;       // tolerance box "容错" index in `checks`
    Kind kind;
    Arr values = Arr::Count; // value box / locked box / set box / option array
    int valueIndex = 0;
    int firstBox = -1; // count, pattern, position or type boxes in `checks`
    int lastBox = -1;
    const char* boxCaptions = ""; // captions of firstBox..lastBox, or of the option buttons, "|" between
    const char* classNames = "";  // PatternBoxes: first and second class; ClassPattern: the three names
    const char* classLetters = ""; // ClassPattern: the three letters (the box text is upper-cased)
    ValueFn value = nullptr;
    ClassFn classOf = nullptr;
    PrepareFn prepare = nullptr; // Custom, or extra reading for a generic kind
    TestFn test = nullptr;       // Custom
    bool noneHolds = true;       // Options: no button selected lets the bet pass
    int screenRow = 0;           // row within the frame, from the top
    const char* frame = nullptr; // another frame than the group's
    Arr toleranceChecks = Arr::Count; // the tolerance box's array when it is not `checks` (公式: chkDefineCu)
    const char* valueCaptions = "";   // rows with boxes: labels before and after the value control, "|" between
    bool boxesRightToLeft = false;    // the boxes stand in falling index order on screen

    Arr toleranceArray() const { return toleranceChecks == Arr::Count ? checks : toleranceChecks; }
};

// A condition read from the state for one run.
struct Compiled
{
    const ConditionSpec* spec = nullptr;
    const filterstats::FilterStatistics* stats = nullptr;
    TestFn test = nullptr;
    ValueFn value = nullptr;    // spec.value, or the generic one of its kind
    bool tolerant = false;      // its tolerance box counts (total tolerance on and its box ticked)
    ValueList values;           // ValueList
    std::uint32_t counts = 0;   // CountBoxes, SetCount: bit k = count k accepted (0..31)
    QString joined;             // CountBoxes, SetCount: joined captions for larger counts
    std::bitset<64> table;      // PatternBoxes, CountCode, ClassPattern: accepted patterns or codes
    std::array<std::uint16_t, 3> sets{}; // digit masks (bit d = digit d)
    int option = -1;            // Options: the selected button
    QString text;               // Custom: the text it tests
    double low = 0, high = 0;   // Custom: bounds
    std::shared_ptr<const CustomFormula> formula; // 自定义公式: the formula read once per run
    std::uint8_t generic = 0;   // the engine's own test of a generic kind, called without indirection
    std::array<std::uint8_t, 10> digitClass{}; // classOf of each digit, read once per run
    int n = 3;                  // digits per bet in this run
    std::vector<int> keyCounts; // texts searched for the bet's digits: occurrences per key (keyOccurrences)
};

// Every row of the system, group by group in test order.
std::span<const ConditionSpec> conditionTable();
// The rows of one group.
std::span<const ConditionSpec> groupRows(Group g);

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
