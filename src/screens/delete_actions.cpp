// The five delete buttons and the exit button, near the end of the frame.
// None waits for its release: a held button acts again in every frame.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "state/program_state.h"

namespace {

// The searched cells off the path go; the path and the walls stay, and the
// finish takes its value back from the direction code the search wrote.
void DeleteSearch(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    ForEachCell(geometry, [&](int c, int r) {
        if (cellGrid[c][r] != CellWall && cellGrid[c][r] != CellStart && pathOrder[c][r] == 0) {
            DeleteSprite(CellSprite(c, r));
            cellGrid[c][r] = CellEmpty;
        }
        if (cellGrid[c][r] == CellStart) {
            DeleteSprite(CellSprite(c, r));
        }
    });
    if (program.finishColumn != 0) {
        cellGrid[program.finishColumn][program.finishRow] = CellFinish;
    }
}

void DeletePath(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    ForEachCell(geometry, [&](int c, int r) {
        if (pathOrder[c][r] != 0) {
            DeleteSprite(CellSprite(c, r));
            pathOrder[c][r] = 0;
            cellGrid[c][r] = CellEmpty;
        }
    });
}

void DeleteWalls(CellArray& cellGrid, GridGeometry geometry) {
    ForEachCell(geometry, [&](int c, int r) {
        if (cellGrid[c][r] == CellWall) {
            DeleteSprite(CellSprite(c, r));
            cellGrid[c][r] = CellEmpty;
        }
    });
}

void DeleteAllButWalls(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    ForEachCell(geometry, [&](int c, int r) {
        if (cellGrid[c][r] != CellWall) {
            DeleteSprite(CellSprite(c, r));
            ClearStartAndFinish();
            cellGrid[c][r] = CellEmpty;
            pathOrder[c][r] = 0;
        }
    });
}

void DeleteAll(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    ForEachCell(geometry, [&](int c, int r) {
        DeleteSprite(CellSprite(c, r));
        ClearStartAndFinish();
        cellGrid[c][r] = CellEmpty;
        pathOrder[c][r] = 0;
    });
}

} // namespace

void DeleteButtons(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    if (Clicked(DeleteSearchRect)) {
        DeleteSearch(cellGrid, pathOrder, geometry);
    }
    if (Clicked(DeletePathRect)) {
        DeletePath(cellGrid, pathOrder, geometry);
    }
    if (Clicked(DeleteWallsRect)) {
        DeleteWalls(cellGrid, geometry);
    }
    if (Clicked(DeleteAllButWallsRect)) {
        DeleteAllButWalls(cellGrid, pathOrder, geometry);
    }
    if (Clicked(DeleteAllRect)) {
        DeleteAll(cellGrid, pathOrder, geometry);
    }
}

// Back to the title: an empty grid, no grid-screen sprite, and the tool,
// both speeds and the grid lines as at the start. The cell size, the
// step-by-step mode and the detailed view keep their values.
void ExitButton(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    if (!Clicked(GridExitButtonRect)) {
        return;
    }
    ForEachCell(geometry, [&](int c, int r) {
        DeleteSprite(CellSprite(c, r));
        cellGrid[c][r] = CellEmpty;
        pathOrder[c][r] = 0;
    });
    for (int sprite = 1; sprite < GridScreenSpriteEnd; ++sprite) {
        DeleteSprite(sprite);
    }
    ClearStartAndFinish();
    program.searchSpeed = 1;
    program.pathSpeed = 1;
    program.gridLinesOn = 1;
    program.editTool = ToolWall;
    program.screenState = StateTitle;
}
