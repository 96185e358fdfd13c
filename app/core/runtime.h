#pragma once
// Semantics of the original runtime that the system's algorithms rely on:
// blank-only trimming, numeric text, whole-number conversions and the
// decimal formats. Everyone uses these; nobody re-implements them inline.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace rt {

// Removes U+0020 blanks only (tabs, CR, LF and U+3000 stay).
QString trim(const QString& s);
QString ltrim(const QString& s);
QString rtrim(const QString& s);

// Numeric text: optional blanks, sign, digits with an optional decimal point,
// optional exponent (e/E/d/D with optional sign), optional blanks. At least one digit.
bool isNumericText(const QString& s);
std::optional<double> numericValue(const QString& s);

// True when s is exactly n ASCII digits (the shape of a stored drawn number).
bool isDigits(const QString& s, int n);
// True when s is 1..maxLen ASCII digits.
bool isDigitRun(const QString& s, int minLen, int maxLen);

// Whole-number conversion that rounds halves to even (12.5 -> 12, 13.5 -> 14).
std::optional<std::int64_t> toWhole(double v, std::int64_t lo, std::int64_t hi);
std::optional<std::int16_t> toInt16(double v);
std::optional<std::int32_t> toInt32(double v);
// Conversion that rounds down towards minus infinity.
std::optional<std::int16_t> floorInt16(double v);

// Decimal formatting on the decimal value (15 significant digits), halves away
// from zero, "." as separator.
QString formatFixed(double v, int decimals);                                  // "0.0", "0.00"
QString formatPercent(double v, int decimals);                                // "0.00%": v * 100 then the sign
QString formatRatioPercent(std::int64_t num, std::int64_t den, int decimals); // exact
QString formatRatio(std::int64_t num, std::int64_t den, int decimals);        // exact num / den, "0.0"
// A single-precision value formatted as the system formats a Single (from its
// seven significant digits), for figures the system computes in single precision.
QString formatSingle(float v, int decimals);
QString formatIssue(std::int64_t issue); // "000000#"
QString formatGeneral(double v);         // general number format, no exponent below 1e15

// Colours written in the system's BGR literals (&HFFFF is yellow).
constexpr QRgb bgr(std::uint32_t v)
{
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
namespace colour {
inline constexpr QRgb Yellow = qRgb(255, 255, 0); // &HFFFF
inline constexpr QRgb Red = qRgb(255, 0, 0);      // 255
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Grey = qRgb(128, 128, 128); // &H808080
inline constexpr QRgb Blue = qRgb(0, 0, 255);
} // namespace colour

// Text files: valid UTF-8 is read as UTF-8, anything else as GBK.
QString decodeText(const QByteArray& bytes);
// Splits at CR LF, LF or CR. A final line end does not make an extra empty line.
QStringList splitLines(const QString& text);

} // namespace rt
