// After a search that reached the finish: the path is walked back over the
// direction codes, numbered, and drawn one cell a frame from the start's
// end, each cell followed by a delay by the path speed.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "search/path.h"
#include "state/program_state.h"

void DrawPath(const CellArray& cellGrid, CellArray& pathOrder, GridOnScreen geometry) {
    WalkBack(cellGrid, pathOrder, program.finishColumn, program.finishRow, program.startColumn,
             program.startRow);

    // pathOrder[0][0] counts down the numbers; numbers left on cells by an
    // earlier path take part too.
    int32_t& counter = pathOrder[0][0];
    counter = HighestPathNumber(pathOrder, geometry);
    const int px = geometry.cellPixels;
    while (counter > 0) {
        ForEachCell(geometry, [&](int c, int r) {
            if (pathOrder[c][r] != counter) {
                return;
            }
            PlaceSprite(CellSprite(c, r), CellX(c, px), CellY(r, px),
                        CellImage(program.cellSizeMode, CellImageRoad));
            RefreshScreen();
            WaitBySpeed(program.pathSpeed);
        });
        --counter;
    }
}
