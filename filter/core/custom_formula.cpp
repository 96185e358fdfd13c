/*
 * Parses a formula once in the constructor into operands, operators, a comparator and its right
 * side, and marks the formula broken on any malformed term. holds() then evaluates the left side
 * from a bet's digits and compares it with the right side. Terms written side by side (#123, #12,
 * #13, #23) replace the whole left side with the named digits joined into one number. For = and <>
 * the left value's text is looked up in the right side, and the answers are cached per value in
 * m_found, which const calls fill as values come.
 */
#include "filter/core/custom_formula.h"

#include "app/core/runtime.h"
#include "filter/core/value_list.h"

#include <cmath>
#include <optional>

namespace {

// Cap on operands and on operators alike; a 22nd of either breaks the formula.
constexpr int kMaxItems = 21;
constexpr int kMin16 = -32768;
constexpr int kMax16 = 32767;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

CustomFormula::CustomFormula(const QString& formula, int noNum) : m_noNum(noNum)
{
    QString f = formula;
    f.remove(u' ');
    const qsizetype len = f.size();

    for (qsizetype start = 0;;) {
        const qsizetype p = f.indexOf(u'#', start);
        if (p < 0)
            break;
        // A '#' must be followed by a digit, and only that one digit is read as the position.
        if (p + 1 >= len || !isDigit(f.at(p + 1))) {
            m_broken = true;
            return;
        }
        // Positions 1..noNum, and noNum + 1 for the spare element.
        const int position = f.at(p + 1).unicode() - u'1';
        // '#0' gives -1 and '#5' with noNum 3 gives 4, so both break the formula; '#4' gives 3,
        // the spare position that leftValue reads as 0 for a three-digit bet.
        if (position < 0 || position > noNum || int(m_operands.size()) == kMaxItems) {
            m_broken = true;
            return;
        }
        m_operands.push_back({position, 0});
        start = p + 1;
        // The position digit ends the text, so no operator can follow.
        if (p + 1 == len - 1)
            break;
        const QChar op = f.at(p + 2);
        if (QStringLiteral("+-*/%").contains(op)) {
            if (int(m_operators.size()) == kMaxItems) {
                m_broken = true;
                return;
            }
            m_operators.push_back(op);
        }
        // Only the single character after the operator is read as a constant: in "#1+12" the
        // constant is 1.
        if (p + 3 < len && isDigit(f.at(p + 3))) {
            if (int(m_operands.size()) == kMaxItems) {
                m_broken = true;
                return;
            }
            m_operands.push_back({-1, f.at(p + 3).unicode() - u'0'});
        }
    }

    static const struct
    {
        const char16_t* text;
        Comparator c;
    } kComparators[] = {{u">=", Comparator::GreaterEqual}, {u"<=", Comparator::LessEqual},
                        {u"<>", Comparator::NotEqual},     {u"=", Comparator::Equal},
                        {u">", Comparator::Greater},       {u"<", Comparator::Less}};
    // Two-character comparators are tried first, so ">=" is not taken as ">" or "=", and "<>" is
    // not taken as "<".
    for (const auto& k : kComparators) {
        const QString text = QString::fromUtf16(k.text);
        const qsizetype at = f.indexOf(text);
        if (at >= 0) {
            m_comparator = k.c;
            m_right = f.mid(at + text.size());
            break;
        }
    }
    if (m_comparator == Comparator::None) {
        m_broken = true;
        return;
    }
    // A bound has at most three characters: ">=1000" compares with 100.
    if (filter::readsAsNumber(m_right) && !filter::readsAsNumber(m_right.left(3), &m_bound)) {
        m_broken = true;
        return;
    }

    // #123 is tested before #12 because it contains it.
    if (f.contains(u"#123"))
        m_joined = {0, 1, 2};
    else if (f.contains(u"#12"))
        m_joined = {0, 1};
    else if (f.contains(u"#13"))
        m_joined = {0, 2};
    else if (f.contains(u"#23"))
        m_joined = {1, 2};
}

bool CustomFormula::leftValue(std::span<const int> digits, int& value) const
{
    auto digitAt = [&](int position) { return position < int(digits.size()) ? digits[position] : 0; };
    if (!m_joined.empty()) {
        value = 0;
        // With #13 over digits 0, 7, 5 the value is 0*10+5 = 5, and rightHolds pads it back to
        // "05".
        for (int position : m_joined)
            value = value * 10 + digitAt(position);
        return true;
    }
    // Operators without their operand meet the list's empty places, 0.
    auto operand = [&](size_t i) {
        if (i >= m_operands.size())
            return 0;
        const Operand& o = m_operands[i];
        return o.position < 0 ? o.value : digitAt(o.position);
    };
    // There is no precedence: "#1+#2*2" with digits 3, 4 computes (3+4)*2 = 14.
    int v = operand(0);
    for (size_t i = 0; i < m_operators.size(); ++i) {
        const int b = operand(i + 1);
        switch (m_operators[i].unicode()) {
        case u'+':
            v += b;
            break;
        case u'-':
            v -= b;
            break;
        case u'*':
            v *= b;
            break;
        case u'/': {
            if (b == 0)
                return false;
            // The quotient is taken as a real number and passed through rt::toInt16; an empty
            // answer fails the test.
            const auto q = rt::toInt16(double(v) / double(b));
            if (!q)
                return false;
            v = *q;
            break;
        }
        case u'%':
            if (b == 0)
                return false;
            // This is the C++ remainder, whose sign follows v, so -7 % 2 is -1.
            v %= b;
            break;
        }
        // The running value is checked after every step: 9*9*9*9*9 reaches 59049 and fails.
        if (v < kMin16 || v > kMax16)
            return false;
    }
    value = v;
    return true;
}

bool CustomFormula::rightHolds(int value) const
{
    // The joined digits keep their leading zeros (0, 2, 5 give 025).
    auto search = [&] {
        const QString number = QString::number(value);
        return m_right.contains(m_joined.empty() ? number
                                                 : number.rightJustified(qsizetype(m_joined.size()), QLatin1Char('0')));
    };
    // The answer depends on the value alone: the common values are searched once.
    constexpr int kCached = 1000;
    // Values from -1000 to 999 are cached at slot value + 1000, e.g. -3 at 997; other values are
    // searched every time.
    if (value < -kCached || value >= kCached)
        return search();
    if (m_found.empty())
        m_found.assign(std::size_t(2 * kCached), -1);
    std::int8_t& found = m_found[std::size_t(value + kCached)];
    if (found < 0)
        found = search() ? 1 : 0;
    return found == 1;
}

bool CustomFormula::holds(std::span<const int> digits) const
{
    if (m_broken)
        return false;
    int value = 0;
    if (!leftValue(digits, value))
        return false;
    switch (m_comparator) {
    case Comparator::GreaterEqual:
        return value >= m_bound;
    case Comparator::LessEqual:
        return value <= m_bound;
    case Comparator::Greater:
        return value > m_bound;
    case Comparator::Less:
        return value < m_bound;
    case Comparator::Equal:
        return rightHolds(value);
    case Comparator::NotEqual:
        return !rightHolds(value);
    case Comparator::None:
        break;
    }
    return false;
}

bool CheckFormula(std::span<const int> digits, const QString& formula)
{
    // A new formula is built per call, so the text is parsed and the cache filled afresh each
    // time; the span's size serves as noNum.
    return CustomFormula(formula, int(digits.size())).holds(digits);
}
