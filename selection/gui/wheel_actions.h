#pragma once
// Parts of the number-selection window that live beside it: the bet file,
// the bet sheet and the pick dialogs. Each takes what it needs and answers
// what came of it; the window writes its own controls.

#include "selection/core/bet_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace wheel {

// "打开投注": the rows of the bet file the user chooses, read and checked
// whole, so a bad file changes nothing. Nothing when the dialog is cancelled,
// `parent` went while it was up, or the file is refused (a box says why).
std::optional<std::vector<BetRow>> openBetFile(QWidget* parent);
// "保存投注": the grid's rows (header first) written to the bet file the user
// chooses; a box tells of a failure.
void saveBetFile(QWidget* parent, const std::vector<QStringList>& rows);
// "打 印": the bet sheet of `bets` for the forecast issue, written and opened
// in the text editor.
void printBetSheet(QWidget* parent, const QString& issue, const QStringList& bets);

// The "…" of pattern box `index` (cmdSel): the pick dialog of its kind on the
// box's text. The list it leaves, which after "取 消" is the former text
// trimmed; nothing when `parent` went while it was up.
std::optional<QString> pickPatterns(QWidget* parent, int index, const QString& text);
// The "…" of intersection list `index` (cmdOpen): the list as edited when
// the dialog is accepted; nothing after "取 消" or when `parent` went.
std::optional<QString> editIntersection(QWidget* parent, int index, const QString& list);

} // namespace wheel
