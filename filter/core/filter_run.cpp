#include "filter/core/filter_run.h"

namespace filter {

RunOutcome runFilter(const FilterProgram& program, const QStringList& bets, Progress& progress)
{
    RunOutcome out;
    out.passed.reserve(std::size_t(bets.size()));
    bool stop = false;
    for (qsizetype i = 0; i < bets.size(); ++i) {
        const bool pass = program.passes(bets[i]);
        out.passed.push_back(pass);
        if (!pass)
            ++out.failed;
        if (stop) {
            out.cancelled = true;
            return out;
        }
        const qsizetype row = i + 1;
        if (row % 100 == 0) {
            progress.setValue(row);
            stop = !progress.yield();
        }
    }
    return out;
}

bool isMarked(const QString& serial)
{
    return serial.startsWith(kMark);
}

QString markedSerial(const QString& serial, bool failed)
{
    if (failed)
        return isMarked(serial) ? serial : kMark + serial;
    return isMarked(serial) ? serial.mid(1) : serial;
}

QStringList passedBets(const QStringList& bets, const std::vector<bool>& passed)
{
    QStringList kept;
    for (qsizetype i = 0; i < bets.size() && std::size_t(i) < passed.size(); ++i)
        if (passed[std::size_t(i)])
            kept.append(bets[i]);
    return kept;
}

QStringList rowsAfterMarkOperation(const QStringList& serials, const QStringList& bets, bool keepMarked)
{
    QStringList kept;
    for (qsizetype i = 0; i < bets.size(); ++i)
        if (isMarked(serials.value(i)) == keepMarked)
            kept.append(bets[i]);
    return kept;
}

int markedCount(const QStringList& serials)
{
    return int(std::count_if(serials.begin(), serials.end(), [](const QString& s) { return isMarked(s); }));
}

} // namespace filter
