/*
 * Tests the bet list in chunks that end at each multiple of 100, so progress is reported and the
 * run yields at 100, 200 and so on. Within each chunk the bets are parsed by
 * FilterProgram::readBet and tested in one batch by passes(). The mark helpers below work on
 * serial texts alone, where a leading × means failed.
 */
#include "filter/core/filter_run.h"

namespace filter {

namespace {
// Tests bets first..last-1 into out.passed.
void testRange(const FilterProgram& program, const QStringList& bets, qsizetype first, qsizetype last, RunOutcome& out)
{
    std::vector<Bet> digits;
    std::vector<std::size_t> valid; // positions in out.passed of the bets that are digits
    digits.reserve(std::size_t(last - first));
    for (qsizetype i = first; i < last; ++i) {
        // Every bet gets a slot, false by default, so a bet that readBet rejects counts as failed.
        out.passed.push_back(false);
        Bet b;
        if (FilterProgram::readBet(bets[i], program.noNum(), b)) {
            digits.push_back(b);
            valid.push_back(out.passed.size() - 1);
        }
    }
    std::vector<std::uint8_t> pass(digits.size());
    program.passes(digits, pass);
    // valid maps the k-th readable bet back to its slot.
    for (std::size_t k = 0; k < valid.size(); ++k)
        out.passed[valid[k]] = pass[k] != 0;
    // Indexing out.passed by i needs its slots to start at bet 0, which runFilter keeps by testing
    // ranges in order from 0.
    for (qsizetype i = first; i < last; ++i)
        if (!out.passed[std::size_t(i)])
            ++out.failed;
}
} // namespace

RunOutcome runFilter(const FilterProgram& program, const QStringList& bets, Progress& progress)
{
    RunOutcome out;
    out.passed.reserve(std::size_t(bets.size()));
    const qsizetype n = bets.size();
    qsizetype done = 0;
    while (done < n) {
        // Up to the next hundred, where the run reports and yields.
        const qsizetype end = std::min(n, (done / 100 + 1) * 100);
        testRange(program, bets, done, end, out);
        done = end;
        if (done % 100 != 0)
            continue;
        progress.setValue(done);
        if (!progress.yield()) {
            // Cancel is noticed after the bet that follows.
            if (done < n) {
                // The extra bet means `passed` covers done + 1 bets; a cancel at the very end,
                // where done == n, returns with cancelled false.
                testRange(program, bets, done, done + 1, out);
                out.cancelled = true;
            }
            return out;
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
