#pragma once

#include "store/core/draw.h"

#include <QString>

class QWidget;

// Exports the draws of `play` to a draw-history text file the user chooses.
void ExportDraws(QWidget* parent, const QString& play);
// Exports `draws` in the order given (the draw-records window's own rows,
// where a record added while it is open follows at the end).
void ExportDraws(QWidget* parent, const Draws& draws);
