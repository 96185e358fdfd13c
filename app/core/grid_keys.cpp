#include "app/core/grid_keys.h"

namespace gridkeys {

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

std::optional<double> leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces are skipped, not tabs.
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    // Digits before and after the point are counted together, so ".5" and "5." are numbers but a
    // lone sign or point is not.
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // An exponent counts only when digits follow it ("2e" is the number 2).
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+')))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    bool ok = false;
    // The slice starts at the sign. Example: "-2e5x" scans to "-2e5", which is -200000.
    const double v = QStringView(text).mid(start, i - start).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

bool sortsAsNumber(const QString& currentCellText)
{
    // Example: "12" sorts numerically and "单码" as text.
    return currentCellText.isEmpty() || currentCellText[0].unicode() < 128;
}

bool isOmissionSelectionHeader(const QString& row0col0, const QString& row0col1)
{
    static const QString one = QStringLiteral("单码"), two = QStringLiteral("两码"), three = QStringLiteral("三码");
    // Column 1 is checked only for the one- and two-digit headers.
    return row0col0 == one || row0col0 == two || row0col0 == three || row0col1 == one || row0col1 == two;
}

} // namespace gridkeys
