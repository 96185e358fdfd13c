#pragma once
// The omission statistics of a row, as the omission-list window and the
// omission pick windows write them: 出现次数, 出现概率, 平均遗漏, 最大遗漏,
// 上期遗漏, 本期遗漏 and 欲出几率.

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace omission {

// 平均遗漏 as the omission lists and the box tables write it ("10.0"), or as
// the straight tables write it, without a trailing ".0" ("10").
enum class AverageStyle
{
    Plain,
    OneDecimal
};

struct Statistics
{
    std::array<QString, 7> texts; // in the order above
    // Set when a due ratio was written: above 1 (red) or not (black).
    std::optional<bool> overdue;
    int largest = 0; // the longest omission that ended at a hit
    int lastGap = 0; // the omission that ended at the latest hit; 0 without hits
    int current = 0; // the draws after the latest hit
};

// The statistics of a row hit by the draws `hits` (strictly ascending, 0 = the
// earliest draw of a period of `periodDraws` draws).
Statistics statistics(std::span<const int> hits, int periodDraws, AverageStyle style);

} // namespace omission
