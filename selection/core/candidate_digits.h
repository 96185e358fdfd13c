#pragma once
// Candidate digits of one position: the digit list a candidate box shows
// ("0-3-6-9-_-_-_-_-_-_": ten places, "-" between them, "_" for an empty
// place), the digits it picks, and the ready-made presets.

#include <QString>

#include <array>

namespace candidates {

inline constexpr int kPlaces = 10;
inline constexpr int kListLength = 19;

// The digit list with every place empty.
QString emptyDigitList();
// The digit list with all ten digits.
QString allDigitsList();

// The digits of the filled places, left to right, repeats and order kept
// ("9-_-1-_-..." picks "91"). A place holding anything but a digit is empty.
QString pickedDigits(const QString& digitList);

// The digit list that fills the first places with `digits` in their order
// and leaves the rest empty; digits beyond the tenth are cut off.
QString digitListOf(const QString& digits);

struct Preset
{
    const char* name;      // UTF-8, as the preset list shows it
    const char* digitList; // what choosing it writes into the box
};

// The 23 presets in the order of the preset lists; "全部" first.
const std::array<Preset, 23>& presets();
QString presetName(int index);

// The digit list of the preset called `name`; a null QString for any other text.
QString presetDigitList(const QString& name);

} // namespace candidates
