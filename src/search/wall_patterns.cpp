// The wall patterns write CellWall over whatever a cell holds, the start,
// the finish and the marks of a search included; they draw nothing.
#include "search/wall_patterns.h"

void WriteSerpentine(CellArray& cellGrid, GridGeometry geometry) {
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 2; row <= geometry.rows; row += 2) {
            if (row % 4 == 0 && column == 1) {
                continue;
            }
            if (row % 4 == 2 && column == geometry.columns) {
                continue;
            }
            cellGrid[column][row] = CellWall;
        }
    }
}

// Each ring side is its own test; the loops stop one short of the last
// column and row, or the right and bottom tests would wall in both edges.
void WriteNestedRectangles(CellArray& cellGrid, GridGeometry geometry) {
    const int columns = geometry.columns;
    const int rows = geometry.rows;
    for (int column = 1; column <= columns - 1; ++column) {
        for (int row = 1; row <= rows - 1; ++row) {
            const int fromRight = columns - column;
            const int fromBottom = rows - row;
            if (column % 2 == 0 && column <= row && row <= rows - column) {
                cellGrid[column][row] = CellWall;
            }
            if (row % 2 == 0 && row <= column && column <= columns - row) {
                cellGrid[column][row] = CellWall;
            }
            if (fromRight % 2 == 0 && fromRight <= row && row <= rows - fromRight) {
                cellGrid[column][row] = CellWall;
            }
            if (fromBottom % 2 == 0 && fromBottom <= column && column <= columns - fromBottom) {
                cellGrid[column][row] = CellWall;
            }
        }
    }
}

void WriteRandomWalls(CellArray& cellGrid, GridGeometry geometry, int count,
                      int (*randomNumber)(int)) {
    for (int draw = 0; draw < count; ++draw) {
        const int column = 1 + randomNumber(geometry.columns);
        const int row = 1 + randomNumber(geometry.rows);
        cellGrid[column][row] = CellWall;
    }
}
