/*
 * Writes draws as fixed-column text lines and reads such files back for preview and saving.
 * readPreview decodes the bytes, keeps the lines that look like draws and cuts each one into five
 * untrimmed cells. saveRows turns the valid rows into draws and inserts them in one transaction.
 * It then maps the database's per-draw flags back onto the preview rows they came from.
 */
#include "store/core/draw_text_file.h"

#include "app/core/runtime.h"
#include "store/core/draw_database.h"

namespace drawtext {

namespace {

// An empty value would shift the columns after it: it is written like a missing one.
void appendOptional(QString& line, const QString& value)
{
    // An empty value is written as a single blank. The missing field still takes a separator plus
    // one character, so later fields stay at their columns.
    line += QLatin1Char(' ');
    line += value.isEmpty() ? QStringLiteral(" ") : value;
}

bool isBlank(const QString& s)
{
    return rt::trim(s).isEmpty();
}

QString optionalCell(const QString& s)
{
    return isBlank(s) ? QString() : s;
}

} // namespace

QString formatLine(const Draw& draw)
{
    QString line = rt::formatIssue(draw.issue);
    line += QLatin1Char(' ');
    line += draw.number;
    appendOptional(line, draw.machine);
    appendOptional(line, draw.ballSet);
    appendOptional(line, draw.trial);
    return line;
}

QByteArray formatFile(const Draws& draws)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(draws.size()) * 24);
    for (const Draw& d : draws) {
        bytes += formatLine(d).toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

bool isDrawLine(const QString& line, int noNum)
{
    // The line is trimmed only for the numeric test; the length test uses the raw line. For noNum
    // 3, the line needs 10 or more characters.
    return rt::isNumericText(rt::trim(line).left(3)) && line.size() > noNum + 6;
}

Cells cutLine(const QString& line, int noNum)
{
    const int n = noNum;
    // Zero-based cuts of the header's layout. For noNum 3: issue 0..6, number 8..10, machine 12,
    // ball set 14, trial 16..18. mid returns short or empty text past the line's end.
    return {line.mid(0, 7), line.mid(8, n), line.mid(n + 9, 1), line.mid(n + 11, 1), line.mid(n + 13, n)};
}

std::vector<Cells> readPreview(const QByteArray& bytes, int noNum)
{
    std::vector<Cells> rows;
    const QStringList lines = rt::splitLines(rt::decodeText(bytes));
    rows.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        if (isDrawLine(line, noNum))
            rows.push_back(cutLine(line, noNum));
    return rows;
}

std::optional<Draw> drawFromCells(const Cells& cells, int noNum)
{
    const QString& trial = cells[4];
    // The machine and ball-set cells are not checked here; any non-blank character in them is
    // stored as cut.
    if (!rt::isDigitRun(cells[0], 1, 7) || !rt::isDigits(cells[1], noNum))
        return std::nullopt;
    if (!isBlank(trial) && !rt::isDigits(trial, noNum))
        return std::nullopt;
    Draw d;
    d.issue = cells[0].toInt();
    d.number = cells[1];
    d.machine = optionalCell(cells[2]);
    d.ballSet = optionalCell(cells[3]);
    d.trial = optionalCell(trial);
    return d;
}

SaveResult saveRows(DrawDatabase& db, const QString& play, const std::vector<Cells>& rows, int noNum)
{
    SaveResult result;
    result.stored.assign(rows.size(), false);
    Draws draws;
    // rowOf[i] is the preview row that draws[i] came from. Invalid rows are left out, so the two
    // indexes drift apart.
    std::vector<std::size_t> rowOf;
    draws.reserve(rows.size());
    rowOf.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (auto d = drawFromCells(rows[r], noNum)) {
            draws.push_back(std::move(*d));
            rowOf.push_back(r);
        }
    }
    std::vector<bool> stored;
    result.saved = db.insertDraws(play, draws, &stored);
    // When the database fails, every row flag stays false and saved stays empty.
    if (!result.saved)
        return result;
    for (std::size_t i = 0; i < draws.size(); ++i)
        if (stored[i])
            result.stored[rowOf[i]] = true;
    return result;
}

} // namespace drawtext
