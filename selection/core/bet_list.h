#pragma once
// The bet list: the bets of the bet grid's rows 1..n, the bet array that
// mirrors them, the two counts beside the grid, and the straight/box
// conversions.

#include <QString>
#include <QStringList>

namespace betlist {

// The bet array of `size` elements: the bets first, the rest empty.
QStringList betArray(const QStringList& bets, int size);

// Every box bet becomes its straight arrangements abc, acb, bac, bca, cab, cba;
// an arrangement already in the new list (from any earlier bet) is dropped.
QStringList boxToStraight(const QStringList& bets);

// Every straight bet becomes its digits ascending, once.
QStringList straightToBox(const QStringList& bets);

// Both conversions take a bet that is not three digit characters over as it
// stands (once), so a hand-edited row is never lost; empty texts are passed over.
bool isBetText(const QString& bet);

// The counts "过滤注数：" (filtered) and "结果注数：" (result).
struct Counts
{
    QString filtered;
    QString result;
    friend bool operator==(const Counts&, const Counts&) = default;
};

enum class Writer
{
    Generation,
    Conversion,
    PickingWindow,
    FileLoad,
    FilterKeepMarks,
    FilterDelete,
    DeleteMarked, // DelTag
    KeepMarked,   // UnDelFilterTag
    DeleteRows,
    EditRow,
    Sort,
};

// What a writer leaves in the counts: `bets` is the number of bets after the
// write, `failed` and `passed` the filter run's figures.
Counts countsAfter(Writer writer, const Counts& before, int bets, int failed = 0, int passed = 0);

// The mark operations act only on a list a filter run marked: the filtered
// count is not empty and the result count + 1 differs from the grid's rows.
bool markOperationApplies(const Counts& counts, int gridRows);

// The leading whole number of a count text (0 when there is none).
int countValue(const QString& text);

} // namespace betlist
