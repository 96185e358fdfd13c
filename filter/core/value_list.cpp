/*
 * Turns a number-box text into a set of whole values. acceptedText expands ranges into a comma
 * list, and the constructor reads its items into a bitset for small values and a sorted vector for
 * the rest.
 */
#include "filter/core/value_list.h"

#include "app/core/runtime.h"

#include <algorithm>

namespace filter {

// Commas are removed and blanks trimmed first. With no value pointer the digits are only checked,
// not summed.
bool readsAsNumber(const QString& chars, int* value)
{
    QString t = chars;
    t.remove(QLatin1Char(','));
    t = rt::trim(t);
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')) {
        negative = t[0] == QLatin1Char('-');
        i = 1;
    }
    if (i >= t.size())
        return false;
    int v = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // Only short texts are read for their value; a long one is only tested.
        if (value)
            v = v * 10 + (c.unicode() - '0');
    }
    if (value)
        *value = negative ? -v : v;
    return true;
}

QString ValueList::acceptedText(const QString& boxText)
{
    QString text = rt::trim(boxText);
    if (text.isEmpty())
        return QString();
    // Positions below are 0-based; the hyphen search starts at the second character.
    qsizetype h = text.indexOf(QLatin1Char('-'), 1);
    while (h >= 0) {
        int lower = 0, upper = 0;
        bool hasLower = false;
        // The lower end is the two characters before the hyphen when they read as a number, else
        // the one. For "5-9", h is 1, the lower end reads "5", the upper "9", and ",6,7,8" is
        // appended; once hyphens become commas this gives ",5,9,6,7,8,".
        if (h >= 2 && readsAsNumber(text.mid(h - 2, 2), &lower))
            hasLower = true;
        else if (readsAsNumber(text.mid(h - 1, 1), &lower))
            hasLower = true;
        // The upper end reads at most two characters, so "95-105" reads 10 as its upper end and
        // adds nothing.
        const bool hasUpper = h + 1 < text.size() && readsAsNumber(text.mid(h + 1, 2), &upper);
        if (hasLower && hasUpper)
            for (int n = lower + 1; n < upper; ++n)
                text += QLatin1Char(',') + QString::number(n);
        h = text.indexOf(QLatin1Char('-'), h + 1);
    }
    text.replace(QLatin1Char('-'), QLatin1Char(','));
    return QLatin1Char(',') + text + QLatin1Char(',');
}

ValueList::ValueList(const QString& boxText)
{
    const QString accepted = acceptedText(boxText);
    m_empty = accepted.isEmpty();
    if (m_empty)
        return;
    // An item matches a value only when it is the value's decimal text
    // without leading zeros.
    for (QStringView item : QStringView(accepted).split(QLatin1Char(','))) {
        // Limiting items to 18 digits keeps the value within int64. Items with a leading zero, a
        // sign or any other character are skipped.
        if (item.isEmpty() || item.size() > 18)
            continue;
        if (item.size() > 1 && item[0] == QLatin1Char('0'))
            continue;
        std::int64_t v = 0;
        bool digits = true;
        for (QChar c : item) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                digits = false;
                break;
            }
            v = v * 10 + (c.unicode() - '0');
        }
        if (!digits)
            continue;
        // Values below 1024 go into the bitset; the rest go into the vector, which is sorted below
        // for binary search.
        if (v < kSmall)
            m_small.set(std::size_t(v));
        else
            m_large.push_back(v);
    }
    std::sort(m_large.begin(), m_large.end());
}

bool ValueList::containsLarge(std::int64_t v) const
{
    return std::binary_search(m_large.begin(), m_large.end(), v);
}

} // namespace filter
