// The found path: walked back from the finish over the direction codes and
// numbered in pathOrder, 1 beside the finish.
#pragma once

#include "search/grid.h"

// The step (dx, dy) by which the search reached a cell holding code.
constexpr int StepColumns(int32_t code) {
    return (code - 15 + 4) % 3 - 1;
}
constexpr int StepRows(int32_t code) {
    return (code - 15 - StepColumns(code)) / 3;
}

// Walks from finish to start, writing 1, 2, ... into pathOrder on the cells
// passed; the start's element is set to 0 at the end. Returns the number of
// moves made. A grid no search could have left (a cell off the start without
// a code, a code leading off the arrays, a loop) ends the walk early.
int WalkBack(const CellArray& cellGrid, CellArray& pathOrder, int finishColumn, int finishRow,
             int startColumn, int startRow);

// The highest number in pathOrder over columns 0 to geometry.columns and
// rows 0 to geometry.rows, both included, or 0 when there is none. Element
// [0][0], the drawing counter, is set to -1 before the scan and holds the
// result after it.
int32_t HighestPathNumber(CellArray& pathOrder, GridGeometry geometry);
