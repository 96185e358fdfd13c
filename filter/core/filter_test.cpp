/*
 * Compiles each enabled row of the condition table into a Compiled record once per run, then tests
 * bets against those records. compile chooses a test by the row's kind and turns its control text
 * into ready data: a parsed value list, a bit mask of count captions, or a table indexed by the
 * base-3 code of the digits' classes. It then applies the row's own prepare and test hooks, drops
 * rows that are off or empty, and caches each digit's class. FilterProgram holds the statistics
 * and the compiled rows. Its passes methods run the rows in table order. A row that does not pass
 * fails the bet outright unless the row is tolerant; a tolerant failure only counts against the
 * total tolerance limits.
 */
#include "filter/core/filter_test.h"

#include "app/core/runtime.h"
#include "app/core/shared_routines.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace filter {

namespace {

// The captions are one UTF-8 string with "|" between them; joinTicked reads index i of the list as
// the caption of box firstBox + i.
QStringList captionList(const char* captions)
{
    return QString::fromUtf8(captions).split(QLatin1Char('|'));
}

// 3^n patterns of n positions, position 0 most significant.
int patternCount(int n)
{
    int k = 1;
    for (int i = 0; i < n; ++i)
        k *= 3;
    return k;
}

// Drops one base-3 digit for each position after `position`, so position 0 is the most
// significant. For n = 3 and index 14 (base 3 "112"), position 0 gives 1 and position 2 gives 2.
int classAt(int index, int position, int n)
{
    for (int p = n - 1; p > position; --p)
        index /= 3;
    return index % 3;
}

// Builds the base-3 code of the bet's digit classes in the order classAt reads it back. Classes 1,
// 1, 2 give 14, so the pattern tables are filled and read through the same index.
int patternIndex(const Bet& b, const Compiled& c)
{
    int idx = 0;
    for (int p = 0; p < b.n; ++p)
        idx = idx * 3 + c.digitClass[std::size_t(b.d[std::size_t(p)])];
    return idx;
}

Outcome fromBool(bool pass)
{
    return pass ? Outcome::Pass : Outcome::Fail;
}

inline Outcome testValueList(const Bet& b, const Compiled& c)
{
    const std::int64_t v = c.value(b, c);
    if (v == kValueError)
        return Outcome::Error;
    return fromBool(c.values.contains(v));
}

// Counts 0 to 31 are one bit each in `counts`; a larger count passes when its decimal text appears
// inside the joined captions.
inline Outcome testCount(const Bet& b, const Compiled& c)
{
    const std::int64_t v = c.value(b, c);
    if (v == kValueError)
        return Outcome::Error;
    if (v >= 0 && v < 32)
        return fromBool((c.counts >> v) & 1u);
    return fromBool(c.joined.contains(QString::number(v)));
}

std::int64_t countInSet(const Bet& b, const Compiled& c)
{
    int k = 0;
    for (int p = 0; p < b.n; ++p)
        k += inMask(c.sets[0], b.d[std::size_t(p)]);
    return k;
}

Outcome testPattern(const Bet& b, const Compiled& c)
{
    return fromBool(c.table[std::size_t(patternIndex(b, c))]);
}

// Tallies how many positions fall in each class and indexes the table with 4 bits per tally. With
// at most three positions, tallies 2, 1, 0 give 2*16 + 1*4 + 0 = 36.
Outcome testCountCode(const Bet& b, const Compiled& c)
{
    std::array<int, 3> k{};
    for (int p = 0; p < b.n; ++p)
        ++k[std::size_t(c.digitClass[std::size_t(b.d[std::size_t(p)])])];
    return fromBool(c.table[std::size_t(k[0] * 16 + k[1] * 4 + k[2])]);
}

// A negative option means no option is selected, and the row's noneHolds answer then stands for
// every bet.
Outcome testOptions(const Bet& b, const Compiled& c)
{
    const std::int64_t v = c.value(b, c);
    if (v == kValueError)
        return Outcome::Error;
    if (c.option < 0)
        return fromBool(c.spec->noneHolds);
    return fromBool(c.spec->classOf(int(v), c) == c.option);
}

constexpr std::uint8_t kGenericValueList = 1;
constexpr std::uint8_t kGenericCount = 2;

// The test of one condition; the commonest kinds without a second indirect call.
inline Outcome evaluate(const Compiled& c, const Bet& b)
{
    // compile sets generic only when the test is one of the two shared tests; any other value goes
    // through the stored pointer.
    switch (c.generic) {
    case kGenericValueList:
        return testValueList(b, c);
    case kGenericCount:
        return testCount(b, c);
    default:
        return c.test(b, c);
    }
}

// Joined captions of the ticked boxes firstBox..lastBox, each followed by `after`.
QString joinTicked(const ConditionSpec& spec, const FilterState& s, const QString& after)
{
    const QStringList captions = captionList(spec.boxCaptions);
    QString joined;
    // The i >= 0 bound keeps the loop empty for a row whose firstBox is negative. A caption index
    // beyond the list reads as an empty caption.
    for (int i = spec.firstBox; i <= spec.lastBox && i >= 0; ++i)
        if (s.on(spec.checks, i))
            joined += rt::trim(captions.value(i - spec.firstBox)) + after;
    return joined;
}

bool prepareCounts(Compiled& c, const FilterState& s)
{
    c.joined = joinTicked(*c.spec, s, QString());
    if (c.joined.isEmpty())
        return false;
    // Marks every count whose decimal text appears anywhere in the joined captions, so a ticked
    // caption "12" sets bits 1, 2 and 12.
    for (int k = 0; k < 32; ++k)
        if (c.joined.contains(QString::number(k)))
            c.counts |= 1u << k;
    return true;
}

bool preparePatternBoxes(Compiled& c, const FilterState& s, int n)
{
    QString joined = joinTicked(*c.spec, s, QStringLiteral(" "));
    const QString names = QString::fromUtf8(c.spec->classNames);
    // The first two characters of classNames stand for classes 0 and 1. They become '1' and '0',
    // the same spelling the loop below builds for each pattern.
    if (names.size() >= 2) {
        joined.replace(names[0], QLatin1Char('1'));
        joined.replace(names[1], QLatin1Char('0'));
    }
    if (joined.isEmpty())
        return false;
    for (int idx = 0; idx < patternCount(n); ++idx) {
        QString pattern;
        bool twoClasses = true;
        for (int p = 0; p < n; ++p) {
            const int k = classAt(idx, p, n);
            // Only patterns made of classes 0 and 1 can match a caption; a position in class 2
            // leaves the table bit clear.
            twoClasses = twoClasses && k < 2;
            pattern += k == 0 ? QLatin1Char('1') : QLatin1Char('0');
        }
        if (twoClasses && joined.contains(pattern))
            c.table.set(std::size_t(idx));
    }
    return true;
}

bool prepareCountCode(Compiled& c, const FilterState& s, int n)
{
    const QString text = rt::trim(s.text(c.spec->values, c.spec->valueIndex));
    if (text.isEmpty())
        return false;
    // Every split of n positions into tallies a, b and rest is spelled as three digits, for
    // example "210" for n = 3. It is marked when the text contains that spelling anywhere.
    for (int a = 0; a <= n; ++a)
        for (int b = 0; a + b <= n; ++b) {
            const int rest = n - a - b;
            const QString code = QString::number(a) + QString::number(b) + QString::number(rest);
            if (text.contains(code))
                c.table.set(std::size_t(a * 16 + b * 4 + rest));
        }
    return true;
}

bool prepareClassPattern(Compiled& c, const FilterState& s, int n)
{
    const QString letters = QString::fromUtf8(c.spec->classLetters);
    QString text = rt::trim(s.text(c.spec->values, c.spec->valueIndex));
    // When class letters exist the text is upper-cased so it matches the letter spelling whatever
    // its case. The name spelling uses one character of classNames per class.
    if (!letters.isEmpty())
        text = text.toUpper();
    if (text.isEmpty())
        return false;
    const QString names = QString::fromUtf8(c.spec->classNames);
    for (int idx = 0; idx < patternCount(n); ++idx) {
        QString named, lettered;
        for (int p = 0; p < n; ++p) {
            const int k = classAt(idx, p, n);
            named += names.mid(k, 1);
            lettered += letters.mid(k, 1);
        }
        if (text.contains(named) || (!letters.isEmpty() && text.contains(lettered)))
            c.table.set(std::size_t(idx));
    }
    return true;
}

} // namespace

// Returns the value only when the trimmed text is numeric, has no fraction and lies in
// -32768..32767; "3.5" and "40000" both give nullopt.
std::optional<int> wholeLimit(const QString& text)
{
    const QString t = rt::trim(text);
    if (!rt::isNumericText(t))
        return std::nullopt;
    const auto v = rt::numericValue(t);
    if (!v || std::floor(*v) != *v || *v < -32768 || *v > 32767)
        return std::nullopt;
    return int(*v);
}

// Tolerance is on only when its box is ticked and both limits hold text. Each limit is rounded
// down into the 16-bit range; a limit that cannot be read sets error, which fails every bet.
Tolerance readTolerance(const FilterState& s)
{
    Tolerance t;
    const QString lo = rt::trim(s.text(Arr::txtMinError));
    const QString hi = rt::trim(s.text(Arr::txtMaxError));
    t.on = s.on(Arr::chkError, 0) && !lo.isEmpty() && !hi.isEmpty();
    if (!t.on)
        return t;
    const auto a = rt::numericValue(lo);
    const auto b = rt::numericValue(hi);
    const auto fa = a ? rt::floorInt16(*a) : std::nullopt;
    const auto fb = b ? rt::floorInt16(*b) : std::nullopt;
    if (!fa || !fb) {
        t.error = true;
        return t;
    }
    t.min = *fa;
    t.max = *fb;
    return t;
}

namespace {

// Reads one row's condition from the state; nullopt when it takes no part
// (enable box unticked, or its value control empty).
std::optional<Compiled> compile(const ConditionSpec& spec, const FilterState& state,
                                const filterstats::FilterStatistics& stats, int noNum, bool toleranceOn)
{
    // A row whose enable box is unticked is dropped first. A row is tolerant only when the total
    // tolerance is on and the row's own tolerance box is ticked.
    if (!state.on(spec.checks, spec.enable))
        return std::nullopt;
    Compiled c;
    c.spec = &spec;
    c.stats = &stats;
    c.tolerant = toleranceOn && state.on(spec.toleranceArray(), spec.tolerance);
    c.n = noNum;
    c.value = spec.value;
    bool tested = true;
    // Each kind turns its control text into the form its test reads. tested turns false when that
    // text gives nothing to test; an Options row stays tested here.
    switch (spec.kind) {
    case Kind::ValueList:
        c.values = ValueList(state.text(spec.values, spec.valueIndex));
        tested = !c.values.isEmpty();
        c.test = testValueList;
        break;
    case Kind::CountBoxes:
        tested = prepareCounts(c, state);
        c.test = testCount;
        break;
    case Kind::SetCount:
        tested = prepareCounts(c, state);
        c.sets[0] = digitMask(state.text(spec.values, spec.valueIndex));
        // A SetCount row without its own value function counts how many of the bet's digits lie in
        // the digit set read from its value box.
        if (!c.value)
            c.value = countInSet;
        c.test = testCount;
        break;
    case Kind::PatternBoxes:
        tested = preparePatternBoxes(c, state, noNum);
        c.test = testPattern;
        break;
    case Kind::Options:
        c.option = state.selected(spec.values);
        c.test = testOptions;
        break;
    case Kind::CountCode:
        tested = prepareCountCode(c, state, noNum);
        c.test = testCountCode;
        break;
    case Kind::ClassPattern:
        tested = prepareClassPattern(c, state, noNum);
        c.test = testPattern;
        break;
    case Kind::Custom:
        c.test = spec.test;
        break;
    }
    if (!tested)
        return std::nullopt;
    // The row's prepare hook can still drop the row, and the row's own test replaces the one
    // chosen by kind.
    if (spec.prepare && !spec.prepare(c, state, stats))
        return std::nullopt;
    if (spec.test)
        c.test = spec.test;
    if (!c.test)
        return std::nullopt;
    const bool needsValue = spec.kind == Kind::ValueList || spec.kind == Kind::CountBoxes || spec.kind == Kind::Options;
    const bool needsClass = spec.kind == Kind::PatternBoxes || spec.kind == Kind::CountCode ||
                            spec.kind == Kind::ClassPattern || spec.kind == Kind::Options;
    if (!spec.test && ((needsValue && !c.value) || (needsClass && !spec.classOf)))
        return std::nullopt; // a row whose test is not written yet takes no part
    // Tagging the two shared tests lets evaluate call them directly instead of through the
    // pointer.
    c.generic = c.test == testValueList ? kGenericValueList : c.test == testCount ? kGenericCount : 0;
    // Each digit's class is cached once and clamped to 0..2, because the pattern tables index by
    // base-3 codes and the count-code table by 4-bit tallies.
    if (spec.classOf)
        for (int d = 0; d < 10; ++d)
            c.digitClass[std::size_t(d)] = std::uint8_t(std::clamp(spec.classOf(d, c), 0, 2));
    return c;
}

} // namespace

// The statistics are copied to the heap so the stats pointer that each condition keeps stays valid
// for the program's life; copying the program is deleted for the same reason. noNum is clamped to
// 0..3.
FilterProgram::FilterProgram(const FilterState& state, const filterstats::FilterStatistics& stats, int noNum)
    : m_stats(std::make_unique<filterstats::FilterStatistics>(stats)), m_tolerance(readTolerance(state)),
      m_noNum(std::clamp(noNum, 0, 3))
{
    // Rows are compiled in the table's order, which becomes the test order.
    m_conditions.reserve(conditionTable().size());
    for (const ConditionSpec& spec : conditionTable())
        if (auto c = compile(spec, state, *m_stats, m_noNum, m_tolerance.on))
            m_conditions.push_back(std::move(*c));
}

bool FilterProgram::readBet(const QString& text, int n, Bet& bet)
{
    if (!rt::isDigits(text, n))
        return false;
    // Resetting the bet first keeps no digit of an earlier bet in positions beyond n.
    bet = Bet{};
    bet.n = n;
    for (int p = 0; p < n; ++p)
        bet.d[std::size_t(p)] = text[p].unicode() - '0';
    bet.s = bet.d;
    // The sorted copy keeps its spare element at n.
    SortNo(std::span(bet.s.data(), std::size_t(n) + 1));
    return true;
}

bool FilterProgram::passes(const QString& text) const
{
    Bet bet;
    if (!readBet(text, m_noNum, bet))
        return false;
    return passes(bet);
}

void FilterProgram::passes(std::span<const Bet> bets, std::span<std::uint8_t> pass) const
{
    const std::size_t n = std::min(bets.size(), pass.size());
    // A tolerance error fails every bet without testing any condition.
    std::fill(pass.begin(), pass.begin() + std::ptrdiff_t(n), m_tolerance.error ? 0 : 1);
    if (m_tolerance.error)
        return;
    std::vector<int> failures(n, 0);
    for (const Compiled& c : m_conditions) {
        for (std::size_t i = 0; i < n; ++i) {
            // Bets that have already failed are skipped, so later conditions cost nothing for
            // them.
            if (!pass[i])
                continue;
            const Outcome o = evaluate(c, bets[i]);
            if (o == Outcome::Pass)
                continue;
            // An error, or a failure on a row without tolerance, fails the bet at once. A tolerant
            // failure only counts, and fails the bet once the count exceeds max.
            if (o == Outcome::Error || !c.tolerant || ++failures[i] > m_tolerance.max)
                pass[i] = 0;
        }
    }
    // The lower limit is checked after every condition has run. With min 1 and max 2, a bet with
    // no tolerant failure is rejected, and so is one with three.
    if (m_tolerance.on)
        for (std::size_t i = 0; i < n; ++i)
            if (failures[i] < m_tolerance.min)
                pass[i] = 0;
}

bool FilterProgram::passes(const Bet& bet) const
{
    if (m_tolerance.error)
        return false;
    // Applies the same rules as the batch form but stops at the first condition that decides the
    // bet.
    int failures = 0;
    for (const Compiled& c : m_conditions) {
        const Outcome o = evaluate(c, bet);
        if (o == Outcome::Pass)
            continue;
        if (o == Outcome::Error || !c.tolerant)
            return false;
        if (++failures > m_tolerance.max)
            return false;
    }
    return !(m_tolerance.on && failures < m_tolerance.min);
}

} // namespace filter
