#pragma once
// Shows an analysis table in a grid: the whole grid is replaced (texts and
// cell formats), row 0 becomes the one fixed row and there is no fixed column.

#include "tables/core/analysis_table.h"

class FlexGrid;

void fillAnalysisGrid(FlexGrid& grid, const ana::AnalysisTable& table);
