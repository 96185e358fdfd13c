#pragma once
// The follow analysis: after a draw that showed the digits of the current
// number, which digits came in the next draw and how often, ranked into digit
// lists most frequent first.

#include <QString>

#include <array>
#include <vector>

namespace follow {

enum class Mode
{
    Straight, // per next position
    Box       // regardless of position
};

// Digits of one draw by position (百, 十, 个); -1 where the number holds no digit.
using Digits = std::array<int, 3>;
Digits digitsOf(const QString& number);

// The first analysed row s (1-based, the earlier draw of the first
// transition) for a resolved period over N draws; transitions run s .. N-1.
int firstTransition(bool all, long long latest, int drawCount);

struct Analysis
{
    Digits current{};
    // counts[p][q][j]: how often next digit j came at next position q after the
    // current digit at position p (box follow: q = 0 only, regardless of position).
    std::array<std::array<std::array<int, 10>, 3>, 3> counts{};
    // Digit list of box 3 × p + q; written[i] is false for a box the analysis leaves.
    std::array<QString, 9> lists;
    std::array<bool, 9> written{};
};

// `draws` are the rows 1..N of the history, oldest first; `currentNo` the
// number whose digits are followed.
Analysis analyse(const std::vector<Digits>& draws, int firstRow, const QString& currentNo, Mode mode);

// The digits of the ten counts ranked by count, most first, through the
// system's exchange sort with its spare row; zero counts left out.
QString rankedDigitList(const std::array<int, 10>& counts);

} // namespace follow
