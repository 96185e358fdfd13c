#pragma once
// The value list of the filter's number boxes ("3", "1,3,5", "10-15",
// "5-9,12"), read the way the system always read it: a range's ends are the
// one or two characters beside the hyphen, so "5-100" gives 5 to 9 and 100,
// and "95-105" gives 95 and 105 only. Parsed once per filter run; testing a
// value is then a bit look-up.

#include <QString>

#include <bitset>
#include <cstdint>
#include <vector>

namespace filter {

class ValueList
{
public:
    ValueList() = default;
    // `text` as it stands in the box; it is trimmed of blanks here.
    explicit ValueList(const QString& text);

    // An empty box: the condition is not tested.
    bool isEmpty() const { return m_empty; }
    bool contains(std::int64_t v) const
    {
        if (v >= 0 && v < kSmall)
            return m_small[std::size_t(v)];
        return containsLarge(v);
    }

    // The accepted list after range expansion, "," & text & "," (hyphens as commas).
    static QString acceptedText(const QString& text);

private:
    static constexpr std::int64_t kSmall = 1024;
    bool containsLarge(std::int64_t v) const;

    bool m_empty = true;
    std::bitset<kSmall> m_small;
    std::vector<std::int64_t> m_large; // sorted
};

// Two (or one) characters read as a number: an optionally signed whole number,
// blanks around it and commas among its characters ignored.
bool readsAsNumber(const QString& chars, int* value = nullptr);

} // namespace filter
