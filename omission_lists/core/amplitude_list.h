#pragma once
// 振幅: each draw by the amplitude of its digit at one position, for 百, 十
// and 个 in turn.

class QString;

namespace omission {

// |digit - previous draw's digit| at position pos; `previous` is null for the
// table's first record, whose previous digits count as 0. -1 when a
// character is not a digit.
int AmplitudeAt(const QString& number, const QString* previous, int pos);

} // namespace omission
