#pragma once
// What the omission windows hand to the number-selection window from their
// picked rows: digit lists for the candidate boxes, or finished bets.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace handover {

// The cells a hand-over reads from one picked row: column 0 and column 1.
struct PickedRow
{
    QString col0;
    QString col1;
};

// Candidate hand-over: the digit lists of the boxes 百, 十, 个, or the notice
// that stops it.
struct DigitLists
{
    std::array<QString, 3> lists;
    QString refusal;
};

// Straight one-digit table: each picked row's digit (column 1) goes to the
// list of its position (column 0 "百位", "十位" or "个位").
DigitLists straightDigitLists(const std::vector<PickedRow>& rows);
// Box one-digit table: every picked digit (column 0) into all three lists.
DigitLists boxDigitLists(const std::vector<PickedRow>& rows);

// Direct hand-over: the bets, the size of the bet array (the candidate rows
// plus one), or the notice that stops it.
struct DirectBets
{
    QStringList bets;
    int arraySize = 0;
    QString refusal;
};

// Straight pair (column 0 the position pair, column 1 the pair): ten bets per
// row, the new digit in the third position; repeats kept.
DirectBets straightPairBets(const std::vector<PickedRow>& rows);
// Box pair (column 0): ten candidates per row, digits ascending, each once.
DirectBets boxPairBets(const std::vector<PickedRow>& rows);
// Three-digit tables: column 0 as it stands.
DirectBets threeDigitBets(const std::vector<PickedRow>& rows);

// Picked digits joined with "-" and filled up with empty places to 19 characters.
QString completeDigitList(const QString& joined);

} // namespace handover
