// Keys 2, 3 and 4 write wall patterns into the grid; the next frame's cell
// drawing shows them. Each key is read afresh, and since only the lowest
// key held is reported, the lowest of several decides.
#include "platform/engine.h"
#include "screens/grid_frame.h"
#include "search/wall_patterns.h"
#include "state/program_state.h"

namespace {

constexpr int RandomWallsSmall = 150;
constexpr int RandomWallsBig = 25;

} // namespace

void WallPatternKeys(CellArray& cellGrid, GridGeometry geometry) {
    if (GetScanCode() == ScanKey2) {
        WriteSerpentine(cellGrid, geometry);
    }
    if (GetScanCode() == ScanKey3) {
        WriteNestedRectangles(cellGrid, geometry);
    }
    if (GetScanCode() == ScanKey4) {
        WriteRandomWalls(cellGrid, geometry,
                         program.cellSizeMode == CellSizeSmall ? RandomWallsSmall : RandomWallsBig,
                         GetRandomNumber);
    }
}
