#pragma once
// 号码类型, 跨度 and the remainder-sum lists: each draw by its number type,
// its span or the sum of its digits modulo 3..7.

#include <QString>
#include <QStringList>

namespace omission {

// "豹子", "组3", "组6(顺子)", "组6(半顺)" or "组6(杂六)", from the first three
// characters (9 and 0 count as consecutive); empty when one is not a digit.
QString NumberTypeOf(const QString& number);
// Row labels of 号码类型, top to bottom.
QStringList NumberTypeLabels();

// Largest minus smallest of the first noNum digits; -1 when one is not a digit.
int SpanOf(const QString& number, int noNum);
// Sum of each of the first noNum digits modulo `modulus` (3 to 7); -1 when
// one is not a digit.
int RemainderSum(const QString& number, int noNum, int modulus);

} // namespace omission
