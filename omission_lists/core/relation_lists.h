#pragma once
// 复隔中 and 邻孤传: each digit of a draw classed against the draws before it
// in the play's table (also those before the period), counted (组选) or
// read position by position (单选).

#include <QString>
#include <QStringList>

#include <optional>

namespace omission {

enum class RelationFamily
{
    RepeatSkipMiddle,
    NeighbourIsolatedPassed
};

// A draw's classes: one letter per position and the count of each class.
struct RelationClasses
{
    QString pattern;
    int counts[3] = {0, 0, 0};
};

// `previous` and `beforePrevious` are null where the table has no such draw
// (its first one or two records): the first record's digits are then all
// 中 or all 传, the second record's never 隔. Nothing when the number is not
// noNum digits; a reference draw that is not is taken as holding no digit.
std::optional<RelationClasses> ClassesAgainstEarlierDraws(const QString& number, int noNum, const QString* previous,
                                                          const QString* beforePrevious, RelationFamily family);
// "a复b隔c中" / "a邻b孤c传" (组选).
QString RelationBoxValue(const RelationClasses& c, RelationFamily family);
QStringList RelationBoxLabels(RelationFamily family);
// Every three-letter pattern (单选) in dictionary order of the class letters.
QStringList RelationStraightLabels(RelationFamily family);

} // namespace omission
