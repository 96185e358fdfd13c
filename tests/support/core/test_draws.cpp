/*
 * Builds draw lists for tests: single draws from C strings, runs with rising issues from given
 * numbers or a fixed spread, and the national history read from the data directory, optionally
 * with a later file appended. The file readers return empty lists when a file cannot be read.
 */
#include "test_draws.h"

#include "store/core/draw_text_file.h"
#include "test_env.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace testenv {

Draw draw(int issue, const char* number, const char* machine, const char* ballSet, const char* trial)
{
    // A null pointer gives a null QString, so an optional field can be passed as nullptr.
    auto text = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
    return Draw{issue, text(number), text(machine), text(ballSet), text(trial)};
}

Draws drawsOf(const QStringList& numbers, int firstIssue)
{
    Draws d;
    d.reserve(std::size_t(numbers.size()));
    for (const QString& n : numbers)
        d.push_back(Draw{firstIssue++, n, {}, {}, {}});
    return d;
}

Draws spreadDraws(int count, int firstIssue)
{
    Draws d;
    d.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        d.push_back(
            Draw{firstIssue + i, QStringLiteral("%1").arg((i * 137 + 59) % 1000, 3, 10, QLatin1Char('0')), {}, {}, {}});
    return d;
}

QList<QStringList> dataRows(const QString& name)
{
    QList<QStringList> rows;
    QFile f(dataPath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            rows.append(line.split(u' '));
    return rows;
}

Draws nationalHistory(bool throughLatest)
{
    QFile history(dataPath(QStringLiteral("fc3d_history.txt")));
    if (!history.open(QIODevice::ReadOnly))
        return {};
    Draws draws;
    for (const auto& cells : drawtext::readPreview(history.readAll(), 3))
        if (auto d = drawtext::drawFromCells(cells, 3))
            draws.push_back(*d);
    std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.issue < b.issue; });
    if (!throughLatest)
        return draws;
    const QList<QStringList> later = dataRows(QStringLiteral("fc3d_2026183_2026224.txt"));
    // A missing or empty later file empties the whole result, not only the appended part.
    if (later.isEmpty())
        return {};
    for (const QStringList& f : later)
        if (f.size() > 1)
            draws.push_back(Draw{f[0].toInt(), f[1], {}, {}, {}});
    return draws;
}

} // namespace testenv
