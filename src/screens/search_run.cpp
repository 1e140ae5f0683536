// The search button: an alert while the start or the finish is missing,
// else a whole A* search inside this frame, shown pass by pass, and then the
// path drawn. Only the step-by-step switch and key 1 are served meanwhile.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "search/astar.h"
#include "state/program_state.h"

namespace {

constexpr int PriorityMissingAlert = 6;
constexpr int PriorityNoPathAlert = 5;
constexpr int PriorityCurrentMarker = 2;

struct SearchValues {
    Cell current;
    Cell finish;
    int32_t searchDone = 0;
    int32_t pathFound = 1;
};

// The marks of the previous search go: its open, closed and path cells
// become empty without sprites, and a finish that it reached holds the
// finish again. Walls and the start keep their values.
void ClearSearchMarks(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry,
                      Cell finish) {
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            const int32_t value = cellGrid[c][r];
            if (value == CellEmpty || IsDirectionCode(value)) {
                DeleteSprite(CellSprite(c, r));
                pathOrder[c][r] = 0;
                const bool finishReached = Cell{c, r} == finish && IsDirectionCode(value);
                cellGrid[c][r] = finishReached ? CellFinish : CellEmpty;
            }
            if (cellGrid[c][r] == CellStart) {
                DeleteSprite(CellSprite(c, r));
            }
        }
    }
}

void PlaceCellSprites(const SearchCosts& costs, GridGeometry geometry) {
    const int px = geometry.cellPixels;
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            const int sprite = CellSprite(c, r);
            // An open cell gets its picture once; a closed one in every pass.
            if (costs.costF[c][r] > 0 && CheckSpriteExists(sprite) == 0) {
                PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                            CellImage(program.cellSizeMode, CellImageOpen));
            }
            if (costs.costF[c][r] == CostClosed) {
                PlaceSprite(sprite, CellX(c, px), CellY(r, px),
                            CellImage(program.cellSizeMode, CellImageClosed));
            }
        }
    }
}

// Big cells only: each open cell's three costs and each reached cell's
// direction code, drawn anew in every pass.
void DrawDetailedView(const CellArray& cellGrid, const SearchCosts& costs, GridGeometry geometry) {
    if (program.detailedView != 1 || program.cellSizeMode != CellSizeBig) {
        return;
    }
    const int px = geometry.cellPixels;
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            const int x = CellX(c, px);
            const int y = CellY(r, px);
            if (costs.costF[c][r] > 0) {
                DrawNumberAt(x, y, costs.costG[c][r]);
                DrawNumberAt(x + 25, y, costs.costH[c][r]);
                DrawNumberAt(x + 25, y + 35, costs.costF[c][r]);
            }
            if (IsDirectionCode(cellGrid[c][r])) {
                DrawNumberAt(x, y + 35, cellGrid[c][r]);
            }
        }
    }
}

void ExpandingPass(CellArray& cellGrid, SearchCosts& costs, GridGeometry geometry,
                   SearchValues& search) {
    // Key 1 held halts the search here, in both modes, until it is let go.
    while (GetScanCode() == ScanKey1) {
    }
    ExpandCell(cellGrid, costs, geometry, search.current, search.finish);
    CloseCell(costs, search.current);

    // The marker stays on the cell just expanded; the next is chosen below.
    const int marker = CurrentMarker(program.cellSizeMode);
    SetSpritePriority(marker, PriorityCurrentMarker);
    PlaceSprite(marker, CellX(search.current.column, geometry.cellPixels),
                CellY(search.current.row, geometry.cellPixels), marker);
    PlaceCellSprites(costs, geometry);

    Cell next;
    if (SelectNextCell(costs, geometry, next)) {
        search.current = next;
    } else {
        // The flags are set inside the wait: with Enter already held no
        // alert shows and the next pass tries again.
        while (GetScanCode() != ScanEnter) {
            SetSpritePriority(SpriteNoPathAlert, PriorityNoPathAlert);
            PlaceSprite(SpriteNoPathAlert, AlertX, AlertY, ImageNoPathAlert);
            search.searchDone = 1;
            search.pathFound = 0;
            RefreshScreen();
        }
        DeleteSprite(SpriteNoPathAlert);
    }
    if (search.current == search.finish) {
        search.searchDone = 1;
    }

    // Step by step, key 1 sets the pace instead.
    if (program.stepByStep == 0) {
        WaitBySpeed(program.searchSpeed);
    }
}

} // namespace

void SearchAlerts() {
    if (Clicked(SearchButtonRect) && program.startColumn == 0) {
        HoldOverlayUntilEnter(SpriteMissingStartAlert, AlertX, AlertY, ImageMissingStartAlert,
                              PriorityMissingAlert);
    }
    if (Clicked(SearchButtonRect) && program.finishColumn == 0) {
        HoldOverlayUntilEnter(SpriteMissingFinishAlert, AlertX, AlertY, ImageMissingFinishAlert,
                              PriorityMissingAlert);
    }
}

void SearchRun(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry) {
    if (!(Clicked(SearchButtonRect) && program.startColumn != 0 && program.finishColumn != 0)) {
        return;
    }
    SearchValues search;
    search.current = Cell{program.startColumn, program.startRow};
    search.finish = Cell{program.finishColumn, program.finishRow};

    SearchCosts costs{};
    ClearSearchMarks(cellGrid, pathOrder, geometry, search.finish);
    ClearCosts(costs, geometry);
    OpenStart(costs, search.current, search.finish);
    // A start on the finish has been found already: an empty path.
    if (search.current == search.finish) {
        search.searchDone = 1;
    }

    while (search.searchDone != 1) {
        RefreshScreen();
        FlipOnClick(StepByStepSwitchRect, program.stepByStep);
        PlaceSprite(SpriteStepByStepSwitch, StepByStepSwitchX, StepByStepSwitchY,
                    program.stepByStep == 0 ? ImageStepByStepOff : ImageStepByStepOn);
        // In step-by-step mode a pass expands only while key 1 is down.
        if (program.stepByStep == 0 || GetScanCode() == ScanKey1) {
            ExpandingPass(cellGrid, costs, geometry, search);
        }
        DrawDetailedView(cellGrid, costs, geometry);
    }

    DeleteSprite(CurrentMarker(program.cellSizeMode));
    if (search.pathFound == 1) {
        DrawPath(cellGrid, pathOrder, geometry);
    }
}
