// The cell layer of the grid screen: clearing the grid when asked, and
// drawing its empty cells, walls and the two markers in every frame.
// Cells holding a direction code keep the pictures the search gave them.
#include "app/program_state.h"
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"

namespace {

constexpr int PriorityEmptyCell = 2;
constexpr int PriorityMarker = 3;
constexpr int PriorityWall = 5;

} // namespace

void GridReset(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    if (gridResetPending != 1) {
        return;
    }
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            cellGrid[c][r] = CellEmpty;
            pathOrder[c][r] = 0;
        }
    }
    // Every cell sprite of either size goes, whatever the size was before.
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b) {
            DeleteSprite(CellSprite(a, b));
        }
    }
    pathOrder[0][0] = 0;
    gridResetPending = 0;
    DeleteSprite(SpriteStartMarker);
    DeleteSprite(SpriteFinishMarker);
    startColumn = startRow = 0;
    finishColumn = finishRow = 0;
    editTool = ToolWall;
}

void DrawCells(const CellArray& cellGrid, GridGeometry geometry) {
    const int px = geometry.cellPixels;
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            const int sprite = CellSprite(c, r);
            // Priorities are set before placing, so a sprite created here
            // shows at priority 0 until the next frame.
            if (cellGrid[c][r] == CellWall) {
                SetSpritePriority(sprite, PriorityWall);
                PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                            CellImage(cellSizeMode, CellImageWall));
            }
            if (cellGrid[c][r] == CellEmpty) {
                SetSpritePriority(sprite, PriorityEmptyCell);
                PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                            CellImage(cellSizeMode, CellImageEmpty));
            }
            if (cellGrid[c][r] == CellStart) {
                // The start cell's own sprite stays under the marker.
                SetSpritePriority(SpriteStartMarker, PriorityMarker);
                PlaceSprite(SpriteStartMarker, CellX(startColumn, px), CellY(startRow, px),
                            CellImage(cellSizeMode, CellImageStart));
            }
            if (cellGrid[c][r] == CellFinish) {
                SetSpritePriority(SpriteFinishMarker, PriorityMarker);
                PlaceSprite(SpriteFinishMarker, CellX(finishColumn, px), CellY(finishRow, px),
                            CellImage(cellSizeMode, CellImageFinish));
                DeleteSprite(sprite);
            }
        }
    }
}
