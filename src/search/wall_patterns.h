// The three wall patterns of the keys 2, 3 and 4. They only write CellWall
// into the grid; the cell drawing shows the walls in the next frame.
#pragma once

#include "search/grid.h"

// Every even row a wall row with one gap, alternating between the last
// column (rows 2, 6, 10, ...) and column 1 (rows 4, 8, 12, ...).
void WriteSerpentine(CellArray& cellGrid, GridGeometry geometry);

// Closed rings two cells apart, from (2, 2) inwards.
void WriteNestedRectangles(CellArray& cellGrid, GridGeometry geometry);

// count walls at column 1 + randomNumber(columns), row 1 + randomNumber(rows),
// the column drawn first; randomNumber(n) gives 0 to n inclusive, so a wall
// may land just right of or just below the grid.
void WriteRandomWalls(CellArray& cellGrid, GridGeometry geometry, int count,
                      int (*randomNumber)(int));
