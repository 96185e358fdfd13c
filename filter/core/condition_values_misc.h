#pragma once
// What the miscellany, draw-history, position-comparison and intersection
// conditions compute from one bet beyond the features of
// app/core/number_features.h. "sorted" is the bet's digits in ascending order;
// the others take the digits in position order.

#include "filter/core/condition_values.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace cond {

int largestDigit(Digits sorted);
int smallestDigit(Digits sorted);
// The digit sum divided by the number of digits, rounded to the nearest.
int averageDigit(Digits d);
// features::groupSixType; nothing when two digits are equal, which fails
// whatever boxes are ticked.
std::optional<int> groupSixType(Digits d);
// The codes of the ticked type boxes 杂六, 半顺, 顺子 joined in box order.
QString groupSixCodes(const std::array<bool, 3>& ticked);
// 0 when all digits differ, else the size of the group of equal digits.
int sameDigitCount(Digits d);

// 历史奖号: the count of the bet's key in the history text (keyOccurrences)
// between the two bounds.
bool historyHolds(int count, double lower, double upper);

// "大小比较": the operator box texts ">", ">=", "=", "<", "<=".
enum class Relation
{
    Greater,
    GreaterEqual,
    Equal,
    Less,
    LessEqual
};
std::optional<Relation> relationFromText(const QString& op);
bool relationHolds(int difference, Relation r);
// Row 0..2: 百-十, 百-个, 十-个.
int positionDifference(Digits d, int row);

} // namespace cond
