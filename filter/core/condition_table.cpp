#include "filter/core/condition_table.h"

#include "filter/core/condition_rows.h"

#include <vector>

namespace filter {

namespace {
using P = Place;

constexpr GroupSpec kGroups[kGroupCount] = {
    {Group::Yl, "遗漏", "Frame21", 1, P::UpperLeft},
    {Group::Odd, "奇偶", "Frame3", 0, P::UpperRight},
    {Group::DX, "大小", "Frame4", 0, P::LowerLeft},
    {Group::He, "和值与合值", "Frame18", 0, P::UpperLeft},
    {Group::QTH, "特码和", "Frame22", 1, P::UpperRight},
    {Group::Road012, "012路", "Frame5", 2, P::LowerRight},
    {Group::DZ, "大中小", "Frame13", 1, P::LowerRight},
    {Group::ZH, "质合", "Frame20", 0, P::LowerRight},
    {Group::YH, "余数和", "Frame6", 3, P::LowerRight},
    {Group::Hot, "热温冷", "Frame7", 2, P::UpperLeft},
    {Group::Lin, "邻孤传", "Frame9", 2, P::LowerLeft},
    {Group::Fu, "复隔中", "Frame10", 2, P::UpperRight},
    {Group::Dan, "胆码", "Frame17", 1, P::LowerLeft},
    {Group::Wei, "位和与位差", "Frame11", 3, P::UpperLeft},
    {Group::Wj, "位积和与反位积和", "Frame24", 4, P::LowerRight},
    {Group::Zf, "振幅", "Frame23", 4, P::UpperRight},
    {Group::ZX, "杂项", "Frame14", 4, P::LeftFull},
    {Group::LS, "历史开奖", "Frame16", 3, P::LowerLeft},
    {Group::BJ, "大小比较", "Frame19", 3, P::UpperRight},
    {Group::JJ, "交集", "Frame26", 5, P::UpperRight},
    {Group::Define, "自定义公式", "Frame12", 5, P::LeftFull},
};

constexpr FrameSpec kFrames[] = {
    {"Frame18", "和值与合值", 0, P::UpperLeft},  {"Frame3", "奇偶", 0, P::UpperRight},
    {"Frame4", "大小", 0, P::LowerLeft},         {"Frame20", "质合", 0, P::LowerRight},
    {"Frame21", "遗漏", 1, P::UpperLeft},        {"Frame22", "特码和", 1, P::UpperRight},
    {"Frame17", "胆码", 1, P::LowerLeft},        {"Frame25", "胆码数字", 1, P::LowerLeft},
    {"Frame13", "大中小", 1, P::LowerRight},     {"Frame7", "热温冷", 2, P::UpperLeft},
    {"Frame10", "复隔中", 2, P::UpperRight},     {"Frame9", "邻孤传", 2, P::LowerLeft},
    {"Frame5", "012路", 2, P::LowerRight},       {"Frame11", "位和与位差", 3, P::UpperLeft},
    {"Frame19", "大小比较", 3, P::UpperRight},   {"Frame16", "历史开奖", 3, P::LowerLeft},
    {"Frame6", "余数和", 3, P::LowerRight},      {"Frame14", "杂项", 4, P::LeftFull},
    {"Frame23", "振幅", 4, P::UpperRight},       {"Frame24", "位积和与反位积和", 4, P::LowerRight},
    {"Frame12", "自定义公式", 5, P::LeftFull},   {"Frame26", "交集", 5, P::UpperRight},
};

std::span<const ConditionSpec> rowsOf(Group g)
{
    switch (g) {
    case Group::Yl: return rows::Yl();
    case Group::Odd: return rows::Odd();
    case Group::DX: return rows::DX();
    case Group::He: return rows::He();
    case Group::QTH: return rows::QTH();
    case Group::Road012: return rows::Road012();
    case Group::DZ: return rows::DZ();
    case Group::ZH: return rows::ZH();
    case Group::YH: return rows::YH();
    case Group::Hot: return rows::Hot();
    case Group::Lin: return rows::Lin();
    case Group::Fu: return rows::Fu();
    case Group::Dan: return rows::Dan();
    case Group::Wei: return rows::Wei();
    case Group::Wj: return rows::Wj();
    case Group::Zf: return rows::Zf();
    case Group::ZX: return rows::ZX();
    case Group::LS: return rows::LS();
    case Group::BJ: return rows::BJ();
    case Group::JJ: return rows::JJ();
    case Group::Define: return rows::Define();
    }
    return {};
}

const std::vector<ConditionSpec>& table()
{
    static const std::vector<ConditionSpec> all = [] {
        std::vector<ConditionSpec> v;
        for (const GroupSpec& g : kGroups)
            for (const ConditionSpec& c : rowsOf(g.group))
                v.push_back(c);
        return v;
    }();
    return all;
}
} // namespace

std::span<const GroupSpec> groupSpecs()
{
    return kGroups;
}

const GroupSpec& groupSpec(Group g)
{
    return kGroups[int(g) - 1];
}

std::span<const FrameSpec> frameSpecs()
{
    return kFrames;
}

std::span<const ConditionSpec> conditionTable()
{
    return table();
}

std::span<const ConditionSpec> groupRows(Group g)
{
    return rowsOf(g);
}

std::vector<int> keyOccurrences(QStringView text, int n)
{
    int keys = 1;
    for (int p = 0; p < n; ++p)
        keys *= 10;
    std::vector<int> count(std::size_t(keys), 0);
    if (n <= 0)
        return count;
    // Where the next occurrence of each key may start.
    std::vector<qsizetype> free(std::size_t(keys), 0);
    for (qsizetype i = 0; i + n <= text.size(); ++i) {
        int k = 0;
        bool digits = true;
        for (int p = 0; p < n && digits; ++p) {
            const char16_t c = text[i + p].unicode();
            digits = c >= u'0' && c <= u'9';
            k = k * 10 + (c - u'0');
        }
        if (!digits || i < free[std::size_t(k)])
            continue;
        ++count[std::size_t(k)];
        free[std::size_t(k)] = i + n;
    }
    return count;
}

std::uint16_t digitMask(const QString& text)
{
    std::uint16_t m = 0;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            m |= std::uint16_t(1u << (c.unicode() - '0'));
    return m;
}

} // namespace filter
