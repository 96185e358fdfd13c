/*
 * Derives from kGroups what the filter pages and the test loop need: the flat condition table in
 * test order, each page's frames in reading order, and the frame that holds each control. A
 * compile-time check gives every control array exactly one home. The 胆码数字 overlay stays outside
 * kGroups; pageFrames splices it in right after 胆码, and homeFrame sends the high indexes of chkDan
 * and txtDan to it. keyOccurrences and digitMask turn box texts into per-key counts and digit
 * masks, so each text is read once per run rather than once per bet.
 */
#include "filter/core/condition_table.h"

#include "filter/core/condition_rows.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace filter {

namespace {
using P = Place;

// The groups in their test order, which is not the order of the pages.
// Caption, frame, page, place, rows, arrays.
// clang-format off
constexpr GroupSpec kGroups[] = {
    {"遗漏", "Frame21", 1, P::UpperLeft, rows::Yl, {Arr::chkYl, Arr::txtYl}},
    {"奇偶", "Frame3", 0, P::UpperRight, rows::Odd, {Arr::chkOdd, Arr::OpOdd}},
    {"大小", "Frame4", 0, P::LowerLeft, rows::DX, {Arr::chkDX, Arr::OpDX}},
    {"和值与合值", "Frame18", 0, P::UpperLeft, rows::He, {Arr::chkHe, Arr::txtHe}},
    {"特码和", "Frame22", 1, P::UpperRight, rows::QTH, {Arr::chkQTH, Arr::txtQTH}},
    {"012路", "Frame5", 2, P::LowerRight, rows::Road012, {Arr::chk012, Arr::txt012}},
    {"大中小", "Frame13", 1, P::LowerRight, rows::DZ, {Arr::chkDZ, Arr::OpDZ, Arr::txtDZ}},
    // The prime set txtZDefine is the value box of 单选质合.
    {"质合", "Frame20", 0, P::LowerRight, rows::ZH, {Arr::chkZH, Arr::OpZH, Arr::txtZDefine}},
    {"余数和", "Frame6", 3, P::LowerRight, rows::YH, {Arr::chkYH, Arr::txtYH}},
    {"热温冷", "Frame7", 2, P::UpperLeft, rows::Hot, {Arr::chkHot, Arr::txtHot}},
    {"邻孤传", "Frame9", 2, P::LowerLeft, rows::Lin, {Arr::chkLin, Arr::txtLin}},
    {"复隔中", "Frame10", 2, P::UpperRight, rows::Fu, {Arr::chkFu, Arr::txtFu}},
    // The digit rows 4 to 8 lie in 胆码数字 (kDanDigits).
    {"胆码", "Frame17", 1, P::LowerLeft, rows::Dan, {Arr::chkDan, Arr::txtDan}},
    {"位和与位差", "Frame11", 3, P::UpperLeft, rows::Wei, {Arr::chkWei, Arr::txtWei}},
    {"位积和与反位积和", "Frame24", 4, P::LowerRight, rows::Wj, {Arr::chkWj, Arr::txtWj}},
    {"振幅", "Frame23", 4, P::UpperRight, rows::Zf, {Arr::chkZf, Arr::txtZf}},
    {"杂项", "Frame14", 4, P::LeftFull, rows::ZX, {Arr::chkZX, Arr::txtZX}},
    // The occurrence bounds and the two options stand below the row.
    {"历史开奖", "Frame16", 3, P::LowerLeft, rows::LS,
     {Arr::chkLS, Arr::opLS, Arr::cboLS, Arr::cboLSMin, Arr::cboLSMax}},
    {"大小比较", "Frame19", 3, P::UpperRight, rows::BJ, {Arr::chkBJ, Arr::cboBJ}},
    {"交集", "Frame26", 5, P::UpperRight, rows::JJ, {Arr::chkJJ, Arr::txtJJ}},
    {"自定义公式", "Frame12", 5, P::LeftFull, rows::Define, {Arr::chkDefine, Arr::chkDefineCu, Arr::txtFml}},
};
// clang-format on

// 胆码数字: a frame over 胆码, shown and hidden by the switch in 胆码, that
// holds 胆码's digit rows 4 to 8 (chkDan from 34, txtDan from 6).
constexpr struct
{
    const char* frame;
    const char* caption;
    const char* over;
    Arr checks;
    int checksFrom;
    Arr values;
    int valuesFrom;
} kDanDigits = {"Frame25", "胆码数字", "Frame17", Arr::chkDan, 34, Arr::txtDan, 6};

// The total tolerance "总容错" and its limits: a row below the frames of page
// one, in no frame.
constexpr Arr kTotalTolerance[] = {Arr::chkError, Arr::txtMinError, Arr::txtMaxError};

// For each array index, the total-tolerance row and all group array lists together must name it
// exactly once, so a duplicate, or an Arr added without a group, stops the build. chkDan and
// txtDan count once, through 胆码; kDanDigits is not counted.
constexpr bool everyArrayHasOneHome()
{
    for (int a = 0; a < kArrayCount; ++a) {
        int homes = 0;
        for (Arr t : kTotalTolerance)
            homes += int(t) == a;
        for (const GroupSpec& g : kGroups)
            for (Arr x : g.arrays)
                homes += int(x) == a;
        if (homes != 1)
            return false;
    }
    return true;
}
static_assert(everyArrayHasOneHome(), "each control array lies in one group's frame or in the total-tolerance row");

const std::vector<ConditionSpec>& table()
{
    // Built on the first call by copying each group's rows in kGroups order, so the table order is
    // the test order; conditionTable hands out spans into this vector, which lives until the
    // program ends.
    static const std::vector<ConditionSpec> all = [] {
        std::vector<ConditionSpec> v;
        for (const GroupSpec& g : kGroups)
            for (const ConditionSpec& c : g.rows())
                v.push_back(c);
        return v;
    }();
    return all;
}
} // namespace

GridCell gridCell(Place p)
{
    switch (p) {
    case Place::UpperLeft:
        return {0, 0, 1};
    case Place::UpperRight:
        return {0, 1, 1};
    case Place::LowerLeft:
        return {1, 0, 1};
    case Place::LowerRight:
        return {1, 1, 1};
    case Place::LeftFull:
        return {0, 0, 2};
    }
    // Reached only for a value outside the five enumerators.
    return {0, 0, 1};
}

std::span<const GroupSpec> groups()
{
    return kGroups;
}

std::vector<FrameSpec> pageFrames(int page)
{
    std::vector<FrameSpec> frames;
    for (const GroupSpec& g : kGroups)
        if (g.page == page)
            frames.push_back({g.frame, g.caption, g.place});
    // Sorts by the top-left (row, col) of the covered cell. On page 4, 杂项 (LeftFull, 0,0), 振幅
    // (0,1) and 位积和与反位积和 (1,1) come out in that order; the stable sort keeps kGroups order between
    // frames in equal cells.
    std::stable_sort(frames.begin(), frames.end(), [](const FrameSpec& a, const FrameSpec& b) {
        const GridCell x = gridCell(a.place);
        const GridCell y = gridCell(b.place);
        return std::pair(x.row, x.col) < std::pair(y.row, y.col);
    });
    // The overlay goes right after the frame it covers and copies that frame's place; the loop
    // breaks at once because the insert invalidates the iterators.
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        if (std::strcmp(it->frame, kDanDigits.over) == 0) {
            frames.insert(it + 1, {kDanDigits.frame, kDanDigits.caption, it->place, kDanDigits.over});
            break;
        }
    }
    return frames;
}

const char* homeFrame(Arr a, int index)
{
    // Tested before the group lookup because chkDan and txtDan also belong to 胆码's group: chkDan
    // indexes from 34 and txtDan indexes from 6 go to the overlay. Arrays listed only in
    // kTotalTolerance match no group and fall through to nullptr.
    if ((a == kDanDigits.checks && index >= kDanDigits.checksFrom) ||
        (a == kDanDigits.values && index >= kDanDigits.valuesFrom))
        return kDanDigits.frame;
    for (const GroupSpec& g : kGroups)
        for (Arr x : g.arrays)
            if (x == a)
                return g.frame;
    return nullptr;
}

std::span<const ConditionSpec> conditionTable()
{
    return table();
}

std::vector<int> keyOccurrences(QStringView text, int n)
{
    // keys is 10 to the power n, so two-digit keys need 100 counters; when n is 0 or less, count
    // holds a single zero and the function returns at once.
    int keys = 1;
    for (int p = 0; p < n; ++p)
        keys *= 10;
    std::vector<int> count(std::size_t(keys), 0);
    if (n <= 0)
        return count;
    // Where the next occurrence of each key may start.
    std::vector<qsizetype> free(std::size_t(keys), 0);
    // Every start position is tried, and a key counts only if it starts at or after the end of its
    // previous counted occurrence. Example: for text 1111 with n 2, key 11 counts at 0 (free
    // becomes 2), is skipped at 1 and counts at 2, for a total of 2.
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        int k = 0;
        bool digits = true;
        for (int p = 0; p < n && digits; ++p) {
            const char16_t c = text[i + p].unicode();
            digits = c >= u'0' && c <= u'9';
            k = k * 10 + (c - u'0');
        }
        // !digits is tested first, so a k built from a non-digit character never indexes free or
        // count.
        if (!digits || i < free[std::size_t(k)])
            continue;
        ++count[std::size_t(k)];
        free[std::size_t(k)] = i + n;
    }
    return count;
}

std::uint16_t digitMask(const QString& text)
{
    // Sets bit d for each character d from 0 to 9 and ignores all other characters: text 1,3,3
    // gives bits 1 and 3, the value 10, and empty text gives 0.
    std::uint16_t m = 0;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            m |= std::uint16_t(1u << (c.unicode() - '0'));
    return m;
}

} // namespace filter
