// Cell editing: the left button places with the chosen tool on empty cells,
// the right button erases a wall, the start or the finish. Nothing waits for
// a release, so holding a button drags.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "state/program_state.h"

namespace {

// Moves the start or the finish to (c, r): the old cell holding the value
// becomes empty, and the cell drawing shows the marker at the new cell.
void PlaceOnly(CellArray& cellGrid, GridGeometry geometry, int32_t value, int c, int r,
               int32_t& column, int32_t& row) {
    ForEachCell(geometry, [&](int a, int b) {
        if (cellGrid[a][b] == value) {
            cellGrid[a][b] = CellEmpty;
        }
    });
    column = c;
    row = r;
    cellGrid[c][r] = value;
}

void EditCell(CellArray& cellGrid, GridGeometry geometry, int c, int r) {
    // Each test reads the buttons and the cell afresh.
    if (GetMouseButtons() == MouseLeft && program.editTool == ToolWall &&
        cellGrid[c][r] == CellEmpty) {
        cellGrid[c][r] = CellWall;
    }
    if (GetMouseButtons() == MouseLeft && program.editTool == ToolStart &&
        cellGrid[c][r] == CellEmpty) {
        PlaceOnly(cellGrid, geometry, CellStart, c, r, program.startColumn, program.startRow);
    }
    if (GetMouseButtons() == MouseLeft && program.editTool == ToolFinish &&
        cellGrid[c][r] == CellEmpty) {
        PlaceOnly(cellGrid, geometry, CellFinish, c, r, program.finishColumn, program.finishRow);
    }
    if (GetMouseButtons() == MouseRight) {
        if (cellGrid[c][r] == CellWall) {
            DeleteSprite(CellSprite(c, r));
            cellGrid[c][r] = CellEmpty;
        }
        if (cellGrid[c][r] == CellStart) {
            DeleteSprite(SpriteStartMarker);
            program.startColumn = program.startRow = 0;
            cellGrid[c][r] = CellEmpty;
        }
        if (cellGrid[c][r] == CellFinish) {
            DeleteSprite(SpriteFinishMarker);
            program.finishColumn = program.finishRow = 0;
            cellGrid[c][r] = CellEmpty;
        }
    }
}

} // namespace

void EditCells(CellArray& cellGrid, const GridFrame& frame) {
    const GridOnScreen g = frame.geometry;
    // Strict bounds: the lines between cells and the border hit nothing.
    ForEachCell(g, [&](int c, int r) {
        const bool inColumn =
            CellX(c, g.cellPixels) < frame.mouseX && frame.mouseX < CellX(c + 1, g.cellPixels);
        const bool inRow =
            CellY(r, g.cellPixels) < frame.mouseY && frame.mouseY < CellY(r + 1, g.cellPixels);
        if (inColumn && inRow) {
            EditCell(cellGrid, g, c, r);
        }
    });
}
