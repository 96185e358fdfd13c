#pragma once
// Statistics of the held draws (oldest first) that the filter conditions test
// bets against: digit omissions, the 热温冷 / 邻孤传 / 复隔中 digit sets and the
// history strings. A procedure that finds too few draws leaves what it would
// have written alone, so the caller keeps the previous values.

#include "store/core/draw.h"

#include <QString>

#include <array>
#include <optional>

namespace filterstats {

// Omission: draws since the latest one showing the digit; 0 also when no held
// draw shows it. Index 10 of each row stays 0.
struct YiLou
{
    std::array<int, 11> ZxYiLou{};                // box omission of digit d
    std::array<std::array<int, 11>, 4> DxYiLou{}; // [position 0 = 百][digit]
};

using DigitSets = std::array<QString, 3>;

// noNum: the digits per number to look at (positionCount()).
YiLou CalcYiLou(const Draws& held, int noNum);

// (0) hot, (1) warm, (2) cold digits over the latest seven draws, in the order
// SortNoDesc leaves equal counts. Nothing without a held draw.
std::optional<DigitSets> CalcHotNo(const Draws& held, int noNum);

// (0) neighbour digits in the order found, (1) the latest number as stored,
// (2) isolated digits. Nothing without a held draw.
std::optional<DigitSets> CalcLinNo(const Draws& held, int noNum);

// FuNo: (0) the latest number, (1) skip digits, (2) middle digits. With one
// held draw only FuNo[0] is written and false comes back; with none nothing.
bool CalcFuNo(const Draws& held, DigitSets& FuNo);

struct History
{
    QString HisDxNo; // numbers of the window, each followed by ","
    QString HisZxNo; // the same with their digits sorted
};

// The latest `period` draws ("全部" = all). Nothing without a held draw or
// when the period is not a whole number in the 32-bit range.
std::optional<History> CalcHistoryNo(const Draws& held, const QString& period, int noNum);

// Everything the selection window keeps between computations.
struct FilterStatistics
{
    YiLou yiLou;
    DigitSets HotNo;
    DigitSets LinNo;
    DigitSets FuNo;
    History history;
};

// The digit-set boxes of 热温冷, 邻孤传 and 复隔中 as the selection window
// shows them (邻孤传 in box order: 邻号, 孤号, then the latest number as
// 传号); nothing where too few draws leave a row's boxes as they were.
struct DigitSetBoxes
{
    std::optional<DigitSets> hot;
    std::optional<DigitSets> lin;
    std::optional<DigitSets> fu;
};

// HotNo, LinNo and FuNo of `stats` from the held draws, and what their boxes show.
DigitSetBoxes updateDigitSets(const Draws& held, int noNum, FilterStatistics& stats);

} // namespace filterstats
