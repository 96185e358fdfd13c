/*
 * Writes plain string rows into a FlexGrid and reads them back. Row 0 is the header in every
 * helper except lines, which includes it.
 */
#include "grid_rows.h"

#include "app/gui/flex_grid.h"

namespace testgrid {

void fill(FlexGrid& g, const QStringList& header, const QList<QStringList>& rows)
{
    g.setFixedCols(0);
    g.setCols(int(header.size()));
    g.setRows(int(rows.size()) + 1);
    for (int c = 0; c < header.size(); ++c)
        g.setTextMatrix(0, c, header[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setTextMatrix(r + 1, c, rows[r][c]);
}

QStringList column(const FlexGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.textMatrix(r, col);
    return out;
}

QStringList lines(const FlexGrid& g)
{
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.rowTexts(r).join(QLatin1Char('\t'));
    return out;
}

QStringList column(const FlexGrid* g, int col)
{
    return column(*g, col);
}

void setBetRows(FlexGrid& g, const QStringList& serials, const QStringList& bets)
{
    // Row 0 is left as it is. serials needs at least as many entries as bets, since each bet reads
    // serials[i].
    g.setRows(int(bets.size()) + 1);
    for (int i = 0; i < bets.size(); ++i) {
        g.setTextMatrix(i + 1, 0, serials[i]);
        g.setTextMatrix(i + 1, 1, bets[i]);
    }
}

void setBetRows(FlexGrid& g, const QStringList& bets)
{
    QStringList serials;
    // Serials count from 1, so three bets get 1, 2, 3.
    for (int i = 0; i < bets.size(); ++i)
        serials << QString::number(i + 1);
    setBetRows(g, serials, bets);
}

} // namespace testgrid
