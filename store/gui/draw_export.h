#pragma once

#include <QString>

class QWidget;

// Exports the draws of `play` to a draw-history text file the user chooses.
void ExportDraws(QWidget* parent, const QString& play);
