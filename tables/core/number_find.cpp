/*
 * Matches a typed number against a drawn-number cell for the find dialog. straightMatch picks one
 * comparison from where the "?" characters stand. boxMatch compares sorted characters.
 */
#include "tables/core/number_find.h"

#include <algorithm>

namespace ana {

namespace {

QString sortedChars(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

bool straightMatch(const QString& pattern, const QString& cell)
{
    if (pattern.size() != 3)
        return false;
    const QChar q(u'?');
    const int first = pattern.indexOf(q);
    if (first < 0)
        return cell.left(3) == pattern;
    if (first == 2)
        return cell.left(2) == pattern.left(2);
    if (first == 1) {
        if (pattern.indexOf(q, 2) >= 0)
            return cell.left(1) == pattern.left(1);
        return cell.left(1) == pattern.left(1) && cell.right(1) == pattern.right(1);
    }
    // Leading "?": "???" falls into the ??z form and compares its last "?".
    const int second = pattern.indexOf(q, 1);
    if (second == 1)
        return cell.right(1) == pattern.right(1);
    // For example, "?5?" has its first "?" at 0 and its second at 2, so only the middle characters
    // are compared.
    if (second == 2)
        return cell.mid(1, 1) == pattern.mid(1, 1);
    return cell.right(2) == pattern.right(2);
}

bool boxMatch(const QString& pattern, const QString& cell)
{
    if (cell.isEmpty())
        return false;
    QString p = pattern;
    p.remove(QChar(u'?'));
    // For example, "2?1" leaves "21", sorted "12"; cell "312" sorts to "123", which contains "12",
    // so it matches.
    return sortedChars(cell).contains(sortedChars(p));
}

} // namespace ana
