// The cell layer of the grid screen: clearing the grid when asked, and
// drawing its empty cells, walls and the two markers in every frame.
// Cells holding a direction code keep the pictures the search gave them.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "state/program_state.h"

namespace {

constexpr int PriorityEmptyCell = 2;
constexpr int PriorityMarker = 3;
constexpr int PriorityWall = 5;

} // namespace

void ClearStartAndFinish() {
    DeleteSprite(SpriteStartMarker);
    DeleteSprite(SpriteFinishMarker);
    program.startColumn = program.startRow = 0;
    program.finishColumn = program.finishRow = 0;
}

void GridReset(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    if (program.gridResetPending != 1) {
        return;
    }
    ForEachCell(geometry, [&](int c, int r) {
        cellGrid[c][r] = CellEmpty;
        pathOrder[c][r] = 0;
    });
    // Every cell sprite of either size goes, whatever the size was before.
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b) {
            DeleteSprite(CellSprite(a, b));
        }
    }
    pathOrder[0][0] = 0;
    program.gridResetPending = 0;
    ClearStartAndFinish();
    program.editTool = ToolWall;
}

void DrawCells(const CellArray& cellGrid, GridOnScreen geometry) {
    const int px = geometry.cellPixels;
    ForEachCell(geometry, [&](int c, int r) {
        const int sprite = CellSprite(c, r);
        // Priorities are set before placing, so a sprite created here
        // shows at priority 0 until the next frame.
        if (cellGrid[c][r] == CellWall) {
            SetSpritePriority(sprite, PriorityWall);
            PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                        CellImage(program.cellSizeMode, CellImageWall));
        }
        if (cellGrid[c][r] == CellEmpty) {
            SetSpritePriority(sprite, PriorityEmptyCell);
            PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                        CellImage(program.cellSizeMode, CellImageEmpty));
        }
        if (cellGrid[c][r] == CellStart) {
            // The start cell's own sprite stays under the marker.
            SetSpritePriority(SpriteStartMarker, PriorityMarker);
            PlaceSprite(SpriteStartMarker, CellX(program.startColumn, px),
                        CellY(program.startRow, px),
                        CellImage(program.cellSizeMode, CellImageStart));
        }
        if (cellGrid[c][r] == CellFinish) {
            SetSpritePriority(SpriteFinishMarker, PriorityMarker);
            PlaceSprite(SpriteFinishMarker, CellX(program.finishColumn, px),
                        CellY(program.finishRow, px),
                        CellImage(program.cellSizeMode, CellImageFinish));
            DeleteSprite(sprite);
        }
    });
}
