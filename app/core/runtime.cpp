#include "app/core/runtime.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rt {

QString ltrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString trim(const QString& s)
{
    return rtrim(ltrim(s));
}

namespace {
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

std::optional<double> numericValue(const QString& text)
{
    const QString s = trim(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    QString norm;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        norm += s[i++];
    int digits = 0;
    while (i < n && isAsciiDigit(s[i])) {
        norm += s[i++];
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        norm += s[i++];
        while (i < n && isAsciiDigit(s[i])) {
            norm += s[i++];
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < n && QStringLiteral("eEdD").contains(s[i])) {
        norm += QLatin1Char('e');
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            norm += s[i++];
        int expDigits = 0;
        while (i < n && isAsciiDigit(s[i])) {
            norm += s[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    bool ok = false;
    const double v = norm.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool isNumericText(const QString& s)
{
    return numericValue(s).has_value();
}

bool isDigitRun(const QString& s, int minLen, int maxLen)
{
    if (s.size() < minLen || s.size() > maxLen)
        return false;
    for (QChar c : s)
        if (!isAsciiDigit(c))
            return false;
    return true;
}

bool isDigits(const QString& s, int n)
{
    return n > 0 && isDigitRun(s, n, n);
}

std::optional<std::int64_t> toWhole(double v, std::int64_t lo, std::int64_t hi)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = std::nearbyint(v); // default rounding mode: halves to even
    if (r < double(lo) || r > double(hi))
        return std::nullopt;
    return std::int64_t(r);
}

std::optional<std::int16_t> toInt16(double v)
{
    auto r = toWhole(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!r)
        return std::nullopt;
    return std::int16_t(*r);
}

std::optional<std::int32_t> toInt32(double v)
{
    auto r = toWhole(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!r)
        return std::nullopt;
    return std::int32_t(*r);
}

std::optional<std::int16_t> floorInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double f = std::floor(v);
    if (f < -32768.0 || f > 32767.0)
        return std::nullopt;
    return std::int16_t(f);
}

namespace {

// A decimal value as a digit string and the position of the decimal point:
// value = 0.d1d2d3... * 10^point (sign apart).
struct Decimal
{
    bool negative = false;
    QByteArray digits; // no leading zeros unless the value is zero
    int point = 0;     // number of digits before the decimal point
};

Decimal toDecimal(double v)
{
    Decimal d;
    if (v == 0.0 || !std::isfinite(v)) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    d.negative = v < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v)); // 15 significant digits
    // buf: d.dddddddddddddde[+-]xx
    QByteArray s(buf);
    const int e = s.indexOf('e');
    const int exp = s.mid(e + 1).toInt();
    QByteArray mant = s.left(e);
    mant.remove(1, 1); // drop '.'
    while (mant.size() > 1 && mant.endsWith('0'))
        mant.chop(1);
    d.digits = mant;
    d.point = exp + 1;
    return d;
}

// Keeps the first `keep` digits, rounding the rest off half up; a carry out
// of the first digit adds one before the point.
template <typename Digits> void roundDigits(Digits& digits, qsizetype keep, int& point)
{
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return;
    qsizetype i = keep - 1;
    while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
    if (i < 0) {
        digits.insert(qsizetype(0), '1');
        ++point;
    } else {
        ++digits[i];
    }
}

// Rounds to `decimals` places, halves away from zero, and writes it out,
// followed by `suffix` when there is one.
QString render(const Decimal& d, int decimals, char suffix = 0)
{
    // The digits kept: those before the point plus `decimals`, rounded.
    QVarLengthArray<char, 32> digits(d.digits.constBegin(), d.digits.constEnd());
    int point = d.point;
    const qsizetype keep = qsizetype(point) + decimals;
    if (keep < 0) {
        digits = {'0'};
        point = 1;
    } else if (keep < digits.size()) {
        roundDigits(digits, keep, point);
        if (digits.isEmpty()) {
            digits = {'0'};
            point = 1;
        }
    }
    // The integer part without leading zeros (one at least), then exactly
    // `decimals` places; a digit beyond those kept is a zero.
    const auto digitAt = [&digits](qsizetype i) { return i >= 0 && i < digits.size() ? digits[i] : '0'; };
    QVarLengthArray<char, 64> out;
    if (point <= 0)
        out.append('0');
    for (qsizetype i = 0; i < point; ++i)
        out.append(digitAt(i));
    qsizetype zeros = 0;
    while (zeros + 1 < out.size() && out[zeros] == '0')
        ++zeros;
    out.remove(0, zeros);
    if (decimals > 0) {
        out.append('.');
        for (qsizetype k = 0; k < decimals; ++k)
            out.append(digitAt(point + k));
    }
    const bool allZero = std::all_of(out.begin(), out.end(), [](char c) { return c == '0' || c == '.'; });
    if (d.negative && !allZero)
        out.insert(out.cbegin(), '-');
    if (suffix)
        out.append(suffix);
    return QString::fromLatin1(out.constData(), out.size());
}

} // namespace

QString formatFixed(double v, int decimals)
{
    return render(toDecimal(v), decimals);
}

QString formatPercent(double v, int decimals)
{
    Decimal d = toDecimal(v);
    if (d.digits != "0")
        d.point += 2;
    return render(d, decimals, '%');
}

namespace {

// Writes q with `decimals` places before `end`, backwards: the digits, the
// point, the sign; returns where the text starts.
template <typename Unsigned> char* writeScaled(char* end, Unsigned q, int decimals, bool negative)
{
    char* p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = char('0' + int(q % 10));
        q /= 10;
    }
    if (decimals > 0)
        *--p = '.';
    do {
        *--p = char('0' + int(q % 10));
        q /= 10;
    } while (q);
    if (negative)
        *--p = '-';
    return p;
}

// num / den * factor, exactly, rounded half away from zero at `decimals`,
// followed by `suffix` when there is one.
QString formatExactRatio(std::int64_t num, std::int64_t den, int factor, int decimals, char suffix = 0)
{
    if (den == 0)
        return QString();
    bool negative = (num < 0) != (den < 0);
    unsigned __int128 n = num < 0 ? (unsigned __int128)(-(__int128)num) : (unsigned __int128)num;
    unsigned __int128 dd = den < 0 ? (unsigned __int128)(-(__int128)den) : (unsigned __int128)den;
    unsigned __int128 scale = (unsigned __int128)factor;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    unsigned __int128 scaled = n * scale;
    unsigned __int128 q = scaled / dd;
    unsigned __int128 r = scaled % dd;
    if (r * 2 >= dd)
        ++q; // halves away from zero
    // Room for the places, 39 digits of a quotient, the point, the sign and the suffix.
    QVarLengthArray<char, 96> buf(std::max(decimals, 0) + 43);
    char* const end = buf.data() + buf.size() - 1;
    *end = suffix;
    // The digits of a quotient that fits 64 bits are written without 128-bit division.
    char* const p = q <= std::numeric_limits<std::uint64_t>::max()
                        ? writeScaled(end, std::uint64_t(q), decimals, negative && q != 0)
                        : writeScaled(end, q, decimals, negative);
    return QString::fromLatin1(p, end - p + (suffix ? 1 : 0));
}

} // namespace

QString formatRatioPercent(std::int64_t num, std::int64_t den, int decimals)
{
    if (den == 0)
        return QString();
    return formatExactRatio(num, den, 100, decimals, '%');
}

QString formatRatio(std::int64_t num, std::int64_t den, int decimals)
{
    return formatExactRatio(num, den, 1, decimals);
}

QString formatSingle(float v, int decimals)
{
    // A single carries about seven significant digits; it is formatted from
    // those, not from the binary value's longer expansion.
    if (v == 0.0f)
        return render(toDecimal(0.0), decimals);
    if (std::isfinite(v)) {
        // Seventeen significant digits tell how the value rounds to seven,
        // unless it lies (next to) halfway between two sevens: that case,
        // which the general conversion rounds up, is left to it.
        char buf[32];
        const std::to_chars_result res =
            std::to_chars(buf, buf + sizeof buf, std::fabs(double(v)), std::chars_format::scientific, 16);
        // buf: "d.dddddddddddddddde+xx"; significant digit k (k >= 2) at buf[k].
        const bool halfway =
            res.ec != std::errc() || (buf[8] == '5' && std::all_of(buf + 9, buf + 18, [](char c) { return c == '0'; }));
        if (!halfway) {
            int exponent = 0;
            std::from_chars(buf[19] == '+' ? buf + 20 : buf + 19, res.ptr, exponent);
            Decimal d;
            d.negative = v < 0;
            d.digits = QByteArray(8, '0');
            d.digits[0] = buf[0];
            for (int k = 2; k <= 8; ++k)
                d.digits[k - 1] = buf[k];
            d.point = exponent + 1;
            roundDigits(d.digits, 7, d.point);
            while (d.digits.size() > 1 && d.digits.endsWith('0'))
                d.digits.chop(1);
            return render(d, decimals);
        }
    }
    return formatFixed(QString::number(double(v), 'g', 7).toDouble(), decimals);
}

QString formatIssue(std::int64_t issue)
{
    const bool neg = issue < 0;
    QString s = QString::number(neg ? -issue : issue).rightJustified(7, QLatin1Char('0'));
    return neg ? QLatin1Char('-') + s : s;
}

QString formatGeneral(double v)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const double a = std::fabs(v);
    if (a != 0.0 && (a >= 1e15 || a < 1e-10)) {
        // Exponent form: mantissa without trailing zeros, "E+15" style exponent.
        Decimal d = toDecimal(v);
        const int exp = d.point - 1;
        QString mant = QString::fromLatin1(d.digits.left(1));
        if (d.digits.size() > 1)
            mant += QLatin1Char('.') + QString::fromLatin1(d.digits.mid(1));
        return (d.negative ? QStringLiteral("-") : QString()) + mant + QLatin1Char('E') +
               (exp < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
               QString::number(std::abs(exp)).rightJustified(2, QLatin1Char('0'));
    }
    Decimal d = toDecimal(v);
    const int decimals = std::max(0, int(d.digits.size()) - d.point);
    return render(d, decimals);
}

QString decodeText(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8.decode(data);
    if (!utf8.hasError())
        return s;
    QStringDecoder gbk("GB18030");
    if (!gbk.isValid())
        gbk = QStringDecoder("GBK");
    if (gbk.isValid())
        return gbk.decode(data);
    return QString::fromLatin1(data);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace rt
