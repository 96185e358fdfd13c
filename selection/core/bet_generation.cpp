/*
 * Turns the picked digits of three positions into bet texts. generateBets walks the three picked
 * lists nested, asks typeKeeps whether the bet type admits each candidate and, for the box types,
 * asks MetSets whether its digit set is new. Kept candidates are held as three character codes and
 * become strings only after the walk, with all-digit triples taken from the shared betText table.
 * betTypeOfIndex maps an option index to a BetType; with no type, nothing is kept.
 */
#include "selection/core/bet_generation.h"

#include "app/core/number_features.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

std::optional<BetType> betTypeOfIndex(int index)
{
    // Indices 0..4 are exactly the enum values Straight..AllBox, so the cast below always names a
    // member.
    if (index < 0 || index > 4)
        return std::nullopt;
    return BetType(index);
}

namespace {
// The digits of a candidate as character codes, in position order.
struct Codes
{
    char16_t a, b, c;
};

// Two candidates are rearrangements of each other exactly when their digits
// sorted ascending agree. Sorted digit triples index a table of the 1,000
// numbers, so the box types keep the same bets without hashing texts;
// characters other than digits (never picked from a digit list) go to a set.
class MetSets
{
public:
    bool firstTime(Codes k)
    {
        sort3(k);
        if (isDigit(k.a) && isDigit(k.b) && isDigit(k.c)) {
            // Example: 5,1,3 sorts to 1,3,5 and takes slot 135; a later 3,5,1 lands in the same
            // slot and is refused.
            bool& met = m_digits[std::size_t((k.a - u'0') * 100 + (k.b - u'0') * 10 + (k.c - u'0'))];
            return !std::exchange(met, true);
        }
        // Each code is 16 bits wide, so the three shifted fields never overlap and equal keys mean
        // equal sorted triples.
        return m_other.insert(quint64(k.a) << 32 | quint64(k.b) << 16 | k.c).second;
    }

    static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

private:
    static void sort3(Codes& k)
    {
        // After the first two swaps the largest code sits in c, and the third orders a and b:
        // (9,5,1) → (5,9,1) → (5,1,9) → (1,5,9).
        if (k.a > k.b)
            std::swap(k.a, k.b);
        if (k.b > k.c)
            std::swap(k.b, k.c);
        if (k.a > k.b)
            std::swap(k.a, k.b);
    }

    std::array<bool, 1000> m_digits{};
    std::set<quint64> m_other;
};

bool typeKeeps(BetType type, Codes k)
{
    const features::NumberType kind = features::numberType(k.a, k.b, k.c);
    switch (type) {
    case BetType::Straight:
    case BetType::AllBox:
        // AllBox admits every kind; its repeats are dropped by MetSets in generateBets.
        return true;
    case BetType::Group3:
        return kind == features::NumberType::Pair;
    case BetType::Group6:
        return kind == features::NumberType::AllDiffer;
    case BetType::Triple:
        return kind == features::NumberType::Triple;
    }
    return false;
}
} // namespace

const QString& betText(int value)
{
    // The table is built on the first call only; value must lie in 0..999 because it indexes the
    // table directly, so 7 gives "007".
    static const std::array<QString, 1000> texts = [] {
        std::array<QString, 1000> t;
        for (int v = 0; v < 1000; ++v)
            t[std::size_t(v)] = QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
        return t;
    }();
    return texts[std::size_t(value)];
}

int candidateCount(const std::array<QString, 3>& picked)
{
    // A position with no picked digit makes the product 0, so no bet is generated.
    return int(picked[0].size() * picked[1].size() * picked[2].size());
}

QStringList generateBets(const std::array<QString, 3>& picked, std::optional<BetType> type, Progress& progress)
{
    QStringList kept;
    const int n = candidateCount(picked);
    if (n == 0)
        return kept;
    std::vector<Codes> bets;
    bets.reserve(std::size_t(n));
    // Straight keeps every arrangement, and with no type nothing reaches the set, so only the box
    // types need MetSets.
    const bool boxType = type && *type != BetType::Straight;
    MetSets met;
    progress.start(n);
    for (QChar a : picked[0]) {
        for (QChar b : picked[1]) {
            for (QChar c : picked[2]) {
                const Codes k{a.unicode(), b.unicode(), c.unicode()};
                if (!type || !typeKeeps(*type, k))
                    continue;
                if (boxType && !met.firstTime(k))
                    continue;
                bets.push_back(k);
                // The value is the count kept so far, not the candidates visited: Group6 over all
                // ten digits in each position has a total of 1000 but ends at 120.
                progress.setValue(int(bets.size()));
            }
            progress.yield();
        }
    }
    kept.reserve(qsizetype(bets.size()));
    for (const Codes& k : bets) {
        if (MetSets::isDigit(k.a) && MetSets::isDigit(k.b) && MetSets::isDigit(k.c)) {
            // All-digit triples share the prebuilt texts.
            kept.append(betText((k.a - u'0') * 100 + (k.b - u'0') * 10 + (k.c - u'0')));
        } else {
            // Any other character codes are copied as they stand.
            const QChar text[3] = {QChar(k.a), QChar(k.b), QChar(k.c)};
            kept.append(QString(text, 3));
        }
    }
    progress.finish();
    return kept;
}
