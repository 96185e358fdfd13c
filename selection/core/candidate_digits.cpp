#include "selection/core/candidate_digits.h"

namespace candidates {

namespace {
constexpr std::array<Preset, 23> kPresets{{
    {"全部", "0-1-2-3-4-5-6-7-8-9"},
    {"0路", "0-3-6-9-_-_-_-_-_-_"},
    {"1路", "1-4-7-_-_-_-_-_-_-_"},
    {"2路", "2-5-8-_-_-_-_-_-_-_"},
    {"01路", "0-1-3-4-6-7-9-_-_-_"},
    {"02路", "0-2-3-5-6-8-9-_-_-_"},
    {"12路", "1-2-4-5-7-8-_-_-_-_"},
    {"大数", "5-6-7-8-9-_-_-_-_-_"},
    {"小数", "0-1-2-3-4-_-_-_-_-_"},
    {"奇数", "1-3-5-7-9-_-_-_-_-_"},
    {"偶数", "0-2-4-6-8-_-_-_-_-_"},
    {"大奇", "5-7-9-_-_-_-_-_-_-_"},
    {"小奇", "1-3-_-_-_-_-_-_-_-_"},
    {"大偶", "6-8-_-_-_-_-_-_-_-_"},
    {"小偶", "0-2-4-_-_-_-_-_-_-_"},
    {"大数(大中小)", "7-8-9-_-_-_-_-_-_-_"},
    {"中数(大中小)", "3-4-5-6-_-_-_-_-_-_"},
    {"小数(大中小)", "0-1-2-_-_-_-_-_-_-_"},
    {"大中数(大中小)", "3-4-5-6-7-8-9-_-_-_"},
    {"大小数(大中小)", "0-1-2-7-8-9-_-_-_-_"},
    {"中小数(大中小)", "0-1-2-3-4-5-6-_-_-_"},
    {"质数", "1-2-3-5-7-_-_-_-_-_"},
    {"合数", "0-4-6-8-9-_-_-_-_-_"},
}};
} // namespace

QString emptyDigitList()
{
    return digitListOf(QString());
}

QString allDigitsList()
{
    return QString::fromLatin1(kPresets[0].digitList);
}

QString pickedDigits(const QString& digitList)
{
    QString picked;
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
    return QString::fromUtf8(kPresets[std::size_t(index)].name);
}

QString presetDigitList(const QString& name)
{
    for (const Preset& p : kPresets)
        if (name == QString::fromUtf8(p.name))
            return QString::fromLatin1(p.digitList);
    return QString();
}

} // namespace candidates
