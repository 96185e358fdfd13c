#pragma once
// The look shared by the record grids of the maintenance dialogs: whole rows
// selected one at a time, no editing in place (names and issues change only
// through the dialogs, which check them).

class QTableView;
class QToolBar;
class QWidget;
class QString;

QTableView* makeRecordGrid(QWidget* parent, const QString& name);

// A toolbar button addressed by its key (its objectName).
void addToolButton(QToolBar* bar, const QString& caption, const QString& key, const QString& tip);
