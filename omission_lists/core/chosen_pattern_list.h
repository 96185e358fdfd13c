#pragma once
// 自选遗漏: each draw by a pattern of class letters, one per position, under
// the division the user chose for that position (cboYL).

#include <QString>
#include <QStringList>

#include <array>

namespace omission {

// One letter per position under the chooser of that position ("大小", "奇偶"
// or "质合"; positions past the third use the third chooser). A position
// without a digit takes the first letter; a chooser text that names no
// division adds nothing.
QString ChooserPattern(const QString& number, int noNum, const std::array<QString, 3>& choosers);
// The eight row labels for the chosen divisions, in the list's fixed order.
QStringList ChooserLabels(const std::array<QString, 3>& choosers);

} // namespace omission
