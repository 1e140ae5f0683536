// The grid screen: one call is one frame, in twelve steps.
#pragma once

#include "search/grid.h"

void GridScreen(CellArray& cellGrid, CellArray& pathOrder);
