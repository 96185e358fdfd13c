#pragma once
// How the grid and its pop-up commands read cell texts: the leading number of
// a text for numeric sorting, which sort the pop-up picks, and how the
// omission-selection tables are told by their headers.

#include <QString>

#include <optional>

namespace gridkeys {

// The number a text starts with, after leading blanks: sign, digits, one
// decimal point, an exponent ("3.57%" -> 3.57, "16/7" -> 16). Nothing when
// the text does not start with a number ("×2", "", "abc").
std::optional<double> leadingNumber(const QString& text);

// The pop-up's sorts are numeric when the current cell is empty or starts
// with an ASCII character, and text sorts otherwise.
bool sortsAsNumber(const QString& currentCellText);

// The one-, two- and three-digit tables of the omission-selection windows,
// whose copy and export take the yellow rows instead of the selected block.
bool isOmissionSelectionHeader(const QString& row0col0, const QString& row0col1);

} // namespace gridkeys
