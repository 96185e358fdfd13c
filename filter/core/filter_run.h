#pragma once
// The loop of the filter run over the bet list: every bet tested with the
// program read when the run started, progress reported every 100 bets, and
// Cancel noticed after the bet that follows a yield. The window turns the
// answers into marks or removes the failing bets.

#include "app/core/progress.h"
#include "filter/core/filter_test.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace filter {

struct RunOutcome
{
    std::vector<bool> passed; // one per bet tested, in list order
    int failed = 0;
    bool cancelled = false; // stopped early: `passed` covers the bets tested so far
};

// Tests bets[0 .. n-1]; the caller has started `progress` with n.
RunOutcome runFilter(const FilterProgram& program, const QStringList& bets, Progress& progress);

// The filter mark in front of a serial number.
inline const QChar kMark = QChar(0x00D7); // "×"
bool isMarked(const QString& serial);
// A keep-marks run: a failing bet gets one mark, a passing bet loses it.
QString markedSerial(const QString& serial, bool failed);

// The bets that passed, in their order (delete mode).
QStringList passedBets(const QStringList& bets, const std::vector<bool>& passed);

// The mark operations: the rows of the bet list kept by "清除过滤标记" (the
// unmarked ones) or by "反向删除" (the marked ones), in their order, decided
// from the marks that stand in the serial column.
QStringList rowsAfterMarkOperation(const QStringList& serials, const QStringList& bets, bool keepMarked);
int markedCount(const QStringList& serials);

} // namespace filter
