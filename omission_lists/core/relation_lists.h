#pragma once
// 复隔中 and 邻孤传: each digit of a draw classed against the draws before it
// in the play's table (also those before the period), counted (组选) or
// read position by position (单选).

#include <QString>
#include <QStringList>

#include <array>

namespace omission {

// Reference digit sets, each the text of its digits: 复 / 隔 / unused, or
// 邻 / 孤 / 传. A digit takes the class of the first of slots 0 and 1 that
// holds it, else the third class.
using DigitSets = std::array<QString, 3>;
enum class RelationFamily { RepeatSkipMiddle, NeighbourIsolatedPassed };

// Null where the table has no such draw (its first one or two records).
DigitSets RepeatSkipMiddleSets(const QString* previous, const QString* beforePrevious);
DigitSets NeighbourIsolatedPassedSets(const QString* previous);

// "a复b隔c中" / "a邻b孤c传" (组选), or one letter per position (单选).
QString RelationBoxValue(const QString& number, int noNum, const DigitSets& sets, RelationFamily family);
QString RelationStraightValue(const QString& number, int noNum, const DigitSets& sets, RelationFamily family);
QStringList RelationBoxLabels(RelationFamily family);
QStringList RelationStraightLabels(RelationFamily family);

} // namespace omission
