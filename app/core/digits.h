#pragma once
// The digits of a drawn number: the classes a digit 0..9 falls in, and the
// readers of a number's text. Every subsystem classes and reads digits here,
// so a rule is changed in one place; what is computed from the digits is in
// number_features.h. The class tests are meant for the digits 0..9; callers
// with a missing digit (-1) decide its class themselves.

#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>

namespace digits {

// ---- Classes of a digit ----

// 大小: 5-9 big, 0-4 small.
constexpr bool isBig(int d)
{
    return d >= 5;
}

// 奇偶.
constexpr bool isOdd(int d)
{
    return d % 2 == 1;
}

// 质合: 1, 2, 3, 5 and 7 are prime (1 counts as one), 0, 4, 6, 8 and 9 composite.
constexpr bool isPrime(int d)
{
    return unsigned(d) < 10u && ((0b0010101110u >> d) & 1u) != 0;
}

// 012路: the remainder of the digit, or of a sum, divided by 3.
constexpr int road(int d)
{
    return d % 3;
}

// 大中小: 0 big (7-9), 1 middle (3-6), 2 small (0-2).
constexpr int bigMiddleSmall(int d)
{
    // Counted, not branched: the class of a drawn digit is unpredictable.
    return int(d < 7) + int(d < 3);
}

// 邻号 of a digit: the digits one below and one above, 9 and 0 touching.
constexpr std::array<int, 2> neighbours(int d)
{
    return {(d + 9) % 10, (d + 1) % 10};
}

// 热温冷 of a digit by how often it stood in the draws looked at: 0 hot (3
// times or more), 1 warm (twice), 2 cold.
constexpr int hotWarmCold(int occurrences)
{
    return occurrences >= 3 ? 0 : (occurrences == 2 ? 1 : 2);
}

// The digits 0..9 that `keep` holds for, bit d for the digit d.
template <typename Keep> constexpr std::uint16_t maskOf(Keep keep)
{
    std::uint16_t mask = 0;
    for (int d = 0; d <= 9; ++d)
        if (keep(d))
            mask = std::uint16_t(mask | (1u << d));
    return mask;
}

// The classes as masks: every digit, 奇 and 偶, 大 and 小, 质.
inline constexpr std::uint16_t kAllDigits = maskOf([](int) { return true; });
inline constexpr std::uint16_t kOddDigits = maskOf(isOdd);
inline constexpr std::uint16_t kEvenDigits = kAllDigits & ~kOddDigits;
inline constexpr std::uint16_t kBigDigits = maskOf(isBig);
inline constexpr std::uint16_t kSmallDigits = kAllDigits & ~kBigDigits;
inline constexpr std::uint16_t kPrimeDigits = maskOf(isPrime);

// ---- Reading a number's text ----
// A drawn number is digit characters, hundreds first. The readers differ only
// in what a missing or non-digit character gives; each caller keeps its answer.

// The digit a character stands for; -1 for any other character.
constexpr int valueOf(QChar c)
{
    // One comparison: characters below '0' wrap round to large values.
    const unsigned v = unsigned(c.unicode()) - unsigned(u'0');
    return v < 10u ? int(v) : -1;
}

// The digit at position pos (0 = 百); -1 when the position is missing or holds no digit.
inline int digitOrMinusOne(const QString& number, qsizetype pos)
{
    return std::size_t(pos) < std::size_t(number.size()) ? valueOf(number.constData()[pos]) : -1;
}

// The digit at position pos; 0 when the position is missing or holds no digit.
inline int digitOrZero(const QString& number, qsizetype pos)
{
    const int d = digitOrMinusOne(number, pos);
    return d < 0 ? 0 : d;
}

// The first `count` digits of a number's text, read in place as they are
// iterated; a character that is no digit, or is missing, reads 0.
inline auto digitsOrZero(const QString& number, int count)
{
    return std::views::iota(0, std::clamp(count, 0, int(number.size()))) |
           std::views::transform([&number](int p) { return digitOrZero(number, p); });
}

// The digit at position pos; nothing when the position is missing or holds no digit.
inline std::optional<int> digitOrNone(const QString& number, qsizetype pos)
{
    const int d = digitOrMinusOne(number, pos);
    return d < 0 ? std::nullopt : std::optional<int>(d);
}

// The digits of the first n characters in position order, in a std::vector
// (n elements) or a std::array (n at most its size, the rest 0). Nothing when
// n is negative or too large for the array, the number is shorter than n, or
// one of those characters is no digit; the characters after them are not read.
template <typename Out = std::vector<int>> std::optional<Out> readLeading(const QString& number, int n)
{
    if (n < 0 || number.size() < n)
        return std::nullopt;
    Out out{};
    if constexpr (requires { out.resize(std::size_t(n)); })
        out.resize(std::size_t(n));
    else if (std::size_t(n) > out.size())
        return std::nullopt;
    const QChar* c = number.constData();
    for (int i = 0; i < n; ++i) {
        const int d = valueOf(c[i]);
        if (d < 0)
            return std::nullopt;
        out[std::size_t(i)] = typename Out::value_type(d);
    }
    return out;
}

// The digits of a number of exactly n digit characters (n at least 1), as
// readLeading gives them; nothing for any other text.
template <typename Out = std::vector<int>> std::optional<Out> readAll(const QString& number, int n)
{
    if (n < 1 || number.size() != n)
        return std::nullopt;
    return readLeading<Out>(number, n);
}

} // namespace digits
