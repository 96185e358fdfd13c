#pragma once
// The omission grid MSFG1: its ten-column header and the category rows of a list.

#include "omission_lists/core/omission_engine.h"

class FlexGrid;

// Ten columns, the two-line last header cell, the header row's height and the
// last column's width; the other columns as wide as their header texts.
void SetUpOmissionGrid(FlexGrid& grid);

// Grid rows 1.. get the rows' texts; columns 0 and 7 are red or black.
void FillOmissionGrid(FlexGrid& grid, const omission::YiLouRows& rows);
