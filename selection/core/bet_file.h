#pragma once
// The bet file: the bet grid as tab-separated text, header line first, CR LF
// after every line, written UTF-8 and read as UTF-8 or GBK.

#include "app/core/progress.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

struct BetRow
{
    QString serial; // as shown, filter mark "×" included
    QString bet;
    friend bool operator==(const BetRow&, const BetRow&) = default;
};

// A reason the system shows in its "错误提示" box.
struct BetFileError
{
    QString text;
};

// Every row of the grid (header first) as a line of its cells joined by TAB.
// Progress: total = rows - 1, reported after rows 0, 100, 200, ...
std::optional<BetFileError> writeBetFile(const QString& path, const std::vector<QStringList>& gridRows,
                                         Progress& progress);

// The bet rows of a bet file's text: the first line is the header; lines of
// two characters or fewer are passed over; the serial is the text before the
// first TAB, the bet everything after it. A longer line without a TAB is not a
// bet row and fails the whole text.
std::variant<std::vector<BetRow>, BetFileError> parseBetFile(const QString& text);

// Reads the whole file before anything is parsed, so a failure leaves the
// caller's list alone.
std::variant<std::vector<BetRow>, BetFileError> readBetFile(const QString& path);

// The folder the bet-file dialogs open in ("/Result" under the program
// folder), made when it is missing so the dialogs start there.
QString betFileFolder();

// The whole file as text (UTF-8, else GBK).
std::variant<QString, BetFileError> readTextFile(const QString& path);
