#pragma once
// The plain-text bet sheet "投注结果.txt": head lines, then the bets in lines
// of LineZhu bets, each line after LineGe empty lines, optionally headed by its
// group number.

#include <QString>
#include <QStringList>

#include <optional>

struct BetSheetLayout
{
    int lineZhu = 5; // bets per line, 1..10
    int lineGe = 5;  // empty lines before each bet line, 0..5
    int zuNo = 1;    // 1: group headers
    friend bool operator==(const BetSheetLayout&, const BetSheetLayout&) = default;
};

// The layout from the stored texts of "Printer" "LineZhu", "LineGe", "ZuNo"
// (nothing = key missing). A value that is not a number or lies outside what
// print setup offers takes the default, so a hand-edited key can neither
// divide by zero nor blow the sheet up.
BetSheetLayout betSheetLayout(const std::optional<QString>& lineZhu, const std::optional<QString>& lineGe,
                              const std::optional<QString>& zuNo);
// Reads the three keys from the settings store.
BetSheetLayout readBetSheetLayout();

// "第  1组:", "第 10组:", "第100组:".
QString groupHeader(int k);

// The sheet's text, every line ended by CR LF. bets = column 1 of rows 1..n.
QString betSheetText(const QString& title, const QString& issue, const QStringList& bets, const BetSheetLayout& layout);

// The sheet's place under the program folder.
QString betSheetPath();

// Writes the sheet (UTF-8) through a save file; an error text on failure.
std::optional<QString> writeBetSheet(const QString& path, const QString& text);
