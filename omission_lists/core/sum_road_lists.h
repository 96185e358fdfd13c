#pragma once
// 和值012路, 和值振幅 and 合值012路: each draw by a value of its digit sum.

class QString;

namespace omission {

// 和值 of the first noNum characters; a character that is not a digit adds nothing.
int DigitSum(const QString& number, int noNum);

} // namespace omission
