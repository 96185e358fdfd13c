/*
 * Converts between a position's picked digits and the ten-place digit list a candidate box shows,
 * and holds the 23 presets. The preset lists are built at compile time from digit bitmasks: listOf
 * puts the set digits in ascending order in the even slots, "_" in the unused places and "-" in
 * the odd slots. kList keeps one static array per mask, so each Preset can point at lasting
 * storage. pickedDigits reads the even slots back, and digitListOf builds a list from any text.
 */
#include "selection/core/candidate_digits.h"

#include "app/core/digits.h"

#include <cstdint>

namespace candidates {

namespace {

using digits::maskOf;

// The digit list of a set of digits (bit d for the digit d), ascending.
constexpr std::array<char, kListLength + 1> listOf(std::uint16_t set)
{
    // The extra element stays zero, so data() is a terminated C string for fromLatin1.
    std::array<char, kListLength + 1> list{};
    int place = 0;
    for (int d = 0; d <= 9; ++d)
        if ((set >> d) & 1u)
            list[std::size_t(2 * place++)] = char('0' + d);
    for (; place < kPlaces; ++place)
        list[std::size_t(2 * place)] = '_';
    for (int i = 1; i < kListLength; i += 2)
        list[std::size_t(i)] = '-';
    return list;
}
// Each distinct mask instantiates its own constexpr array with static storage, so the data()
// pointers stored in kPresets stay valid.
template <std::uint16_t Set> constexpr std::array<char, kListLength + 1> kList = listOf(Set);

using digits::kAllDigits, digits::kBigDigits, digits::kSmallDigits, digits::kOddDigits, digits::kEvenDigits,
    digits::kPrimeDigits;
constexpr std::uint16_t road(int r)
{
    // The mask holds bit d for every digit whose digits::road value equals r.
    return maskOf([r](int d) { return digits::road(d) == r; });
}
// 大中小: 0 big, 1 middle, 2 small.
constexpr std::uint16_t sizeClass(int c)
{
    return maskOf([c](int d) { return digits::bigMiddleSmall(d) == c; });
}

// An entry's index here is the index presetName and the preset lists use; "合数" keeps the
// complement of the primes inside kAllDigits, so no bit above 9 is set.
constexpr std::array<Preset, 23> kPresets{{
    {"全部", kList<kAllDigits>.data()},
    {"0路", kList<road(0)>.data()},
    {"1路", kList<road(1)>.data()},
    {"2路", kList<road(2)>.data()},
    {"01路", kList<road(0) | road(1)>.data()},
    {"02路", kList<road(0) | road(2)>.data()},
    {"12路", kList<road(1) | road(2)>.data()},
    {"大数", kList<kBigDigits>.data()},
    {"小数", kList<kSmallDigits>.data()},
    {"奇数", kList<kOddDigits>.data()},
    {"偶数", kList<kEvenDigits>.data()},
    {"大奇", kList<kBigDigits & kOddDigits>.data()},
    {"小奇", kList<kSmallDigits & kOddDigits>.data()},
    {"大偶", kList<kBigDigits & kEvenDigits>.data()},
    {"小偶", kList<kSmallDigits & kEvenDigits>.data()},
    {"大数(大中小)", kList<sizeClass(0)>.data()},
    {"中数(大中小)", kList<sizeClass(1)>.data()},
    {"小数(大中小)", kList<sizeClass(2)>.data()},
    {"大中数(大中小)", kList<sizeClass(0) | sizeClass(1)>.data()},
    {"大小数(大中小)", kList<sizeClass(0) | sizeClass(2)>.data()},
    {"中小数(大中小)", kList<sizeClass(1) | sizeClass(2)>.data()},
    {"质数", kList<kPrimeDigits>.data()},
    {"合数", kList<kAllDigits & ~kPrimeDigits>.data()},
}};

} // namespace

QString emptyDigitList()
{
    // Built from an empty text, every place gets "_".
    return digitListOf(QString());
}

QString allDigitsList()
{
    return QString::fromLatin1(kPresets[0].digitList);
}

QString pickedDigits(const QString& digitList)
{
    QString picked;
    // Only the even positions within the first 19 characters are places; characters beyond them
    // are ignored, and a shorter text gives digits only up to its end.
    for (qsizetype i = 0; i < digitList.size() && i < kListLength; i += 2) {
        const QChar c = digitList.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            picked += c;
    }
    return picked;
}

QString digitListOf(const QString& digits)
{
    QString list;
    for (int place = 0; place < kPlaces; ++place) {
        if (place > 0)
            list += QLatin1Char('-');
        // Example: "91" gives "9-1-_-_-_-_-_-_-_-_"; characters are copied unchecked, so a
        // non-digit lands in its place as it is.
        list += place < digits.size() ? digits.at(place) : QLatin1Char('_');
    }
    return list;
}

const std::array<Preset, 23>& presets()
{
    return kPresets;
}

QString presetName(int index)
{
    if (index < 0 || index >= int(kPresets.size()))
        return QString();
    // Names are stored as UTF-8 bytes and decoded here; an index outside 0..22 gives a null
    // QString.
    return QString::fromUtf8(kPresets[std::size_t(index)].name);
}

QString presetDigitList(const QString& name)
{
    // An exact match with a decoded name is needed; the search tries the 23 presets in order.
    for (const Preset& p : kPresets)
        if (name == QString::fromUtf8(p.name))
            return QString::fromLatin1(p.digitList);
    return QString();
}

} // namespace candidates
