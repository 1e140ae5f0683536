// After a search that reached the finish: the path is walked back over the
// direction codes, numbered, and drawn one cell a frame from the start's
// end, each cell followed by a delay by the path speed.
#include "app/program_state.h"
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "search/path.h"

void DrawPath(const CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    WalkBack(cellGrid, pathOrder, finishColumn, finishRow, startColumn, startRow);

    // pathOrder[0][0] counts down the numbers; numbers left on cells by an
    // earlier path take part too.
    int32_t& counter = pathOrder[0][0];
    counter = HighestPathNumber(pathOrder, geometry);
    const int px = geometry.cellPixels;
    while (counter > 0) {
        for (int c = 1; c <= geometry.columns; ++c) {
            for (int r = 1; r <= geometry.rows; ++r) {
                if (pathOrder[c][r] != counter) {
                    continue;
                }
                PlaceSprite(CellSprite(c, r), CellX(c, px), CellY(r, px),
                            CellImage(cellSizeMode, CellImageRoad));
                RefreshScreen();
                WaitBySpeed(pathSpeed);
            }
        }
        --counter;
    }
}
