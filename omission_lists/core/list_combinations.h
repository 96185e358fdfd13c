#pragma once
// Every combination of k of the first m elements of an array, in
// lexicographic order of the element positions, each written as the decimal
// texts of its elements joined without a separator. The digit-group lists
// take their row labels from it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

namespace omission {

// The texts of the combinations, at most `limit` of them. Nothing when k or m
// is out of range (k > m, negative values, m beyond the array).
QStringList CombinationTexts(int m, int k, std::span<const std::int16_t> elements, qsizetype limit);

// Writes the combinations into cells (firstRow + t, column) of any grid with
// rows(), cols() and setTextMatrix(). Cells outside the grid are never
// written: the list stops at the grid's last row.
template <typename Grid>
void ListCombinations(int m, int k, std::span<const std::int16_t> elements, Grid& grid, int column, int firstRow)
{
    if (column < 0 || column >= grid.cols() || firstRow < 0 || firstRow >= grid.rows())
        return;
    const QStringList texts = CombinationTexts(m, k, elements, grid.rows() - firstRow);
    for (qsizetype t = 0; t < texts.size(); ++t)
        grid.setTextMatrix(firstRow + int(t), column, texts.at(t));
}

} // namespace omission
