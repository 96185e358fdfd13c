#pragma once
// A custom formula of the filter ("#1+#2*2>10", "#12>50", "#1%2=1"): terms
// #n over the bet's digits, one-character operators applied strictly left to
// right in 16-bit arithmetic, single-digit constants, and a comparator whose
// right side is a bound (>=, <=, >, <) or a text searched for the left value
// (=, <>). The text is scanned once; holds() then costs a few operations.

#include <QChar>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class CustomFormula
{
public:
    // noNum: digits of a bet; #(noNum + 1) reads the spare element, 0.
    explicit CustomFormula(const QString& formula, int noNum = 3);

    // Digits in position order, hundreds first. Any failure of the
    // evaluation (division by zero, a value beyond 16 bits, a term that is
    // no position, no comparator) answers false.
    bool holds(std::span<const int> digits) const;

private:
    enum class Comparator
    {
        None,
        GreaterEqual,
        LessEqual,
        NotEqual,
        Equal,
        Greater,
        Less
    };
    struct Operand
    {
        int position; // index into the digits, -1 for a constant
        int value;    // the constant
    };

    bool leftValue(std::span<const int> digits, int& value) const;
    // "=": the left value's text occurs in the right side.
    bool rightHolds(int value) const;

    int m_noNum;
    bool m_broken = false;
    std::vector<Operand> m_operands;
    std::vector<QChar> m_operators;
    Comparator m_comparator = Comparator::None;
    QString m_right;
    int m_bound = 0;
    // "#123", "#12", "#13", "#23": the named positions written side by side.
    std::vector<int> m_joined;
    // rightHolds per value, filled as values come: -1 not searched yet.
    mutable std::vector<std::int8_t> m_found;
};

// One formula for one bet.
bool CheckFormula(std::span<const int> digits, const QString& formula);
