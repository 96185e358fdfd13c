#pragma once
// The look shared by the record grids of the maintenance dialogs: whole rows
// selected one at a time, no editing in place (names and issues change only
// through the dialogs, which check them).

class QDialog;
class QTableView;
class QToolBar;
class QVBoxLayout;
class QWidget;
class QString;

QTableView* makeRecordGrid(QWidget* parent, const QString& name);

// A toolbar button addressed by its key (its objectName).
void addToolButton(QToolBar* bar, const QString& caption, const QString& key, const QString& tip);

// Names and titles a maintenance dialog (fixed size, a close button only) and
// gives it its text-only toolbar "Toolbar1", still empty.
QToolBar* setUpRecordDialog(QDialog* dlg, const QString& name, const QString& title);

// The toolbar across the top and the grid below it; returns the column under
// the toolbar, where the dialog adds its own bottom line.
QVBoxLayout* layOutRecordDialog(QDialog* dlg, QToolBar* bar, QTableView* grid);

// Selects the whole row and scrolls it into view; a negative row clears the selection.
void showGridRow(QTableView* grid, int row);
