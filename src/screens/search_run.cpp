// The search button: an alert while the start or the finish is missing,
// else a whole A* search inside this frame, shown pass by pass, and then the
// path drawn. Only the step-by-step switch and key 1 are served meanwhile.
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "screens/controls.h"
#include "screens/grid_frame.h"
#include "search/search_loop.h"
#include "state/program_state.h"

namespace {

constexpr int PriorityMissingAlert = 6;
constexpr int PriorityNoPathAlert = 5;
constexpr int PriorityCurrentMarker = 2;

struct SearchFlags {
    int32_t searchDone = 0;
    int32_t pathFound = 1;
};

// The marks of the previous search go: its open, closed and path cells
// become empty without sprites, and a finish that it reached holds the
// finish again. Walls and the start keep their values.
void ClearSearchMarks(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry,
                      Cell finish) {
    ForEachCell(geometry, [&](int c, int r) {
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
    });
}

void PlaceCellSprites(const SearchCosts& costs, GridOnScreen geometry) {
    const int px = geometry.cellPixels;
    ForEachCell(geometry, [&](int c, int r) {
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
    });
}

// Big cells only: each open cell's three costs and each reached cell's
// direction code, drawn anew in every pass.
void DrawDetailedView(const CellArray& cellGrid, const SearchCosts& costs, GridOnScreen geometry) {
    if (program.detailedView != 1 || program.cellSizeMode != CellSizeBig) {
        return;
    }
    const int px = geometry.cellPixels;
    ForEachCell(geometry, [&](int c, int r) {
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
    });
}

void ExpandingPass(CellArray& cellGrid, Search& search, GridOnScreen geometry, SearchFlags& flags) {
    // Key 1 held halts the search here, in both modes, until it is let go.
    while (GetScanCode() == ScanKey1) {
    }
    // The marker stays on the cell just expanded, not on the one the pass
    // selects; the selection draws nothing, so its place before the marker
    // and the cell sprites shows in no frame.
    const Cell expanded = search.current;
    const PassResult result = SearchPass(search, cellGrid);

    const int marker = CurrentMarker(program.cellSizeMode);
    SetSpritePriority(marker, PriorityCurrentMarker);
    PlaceSprite(marker, CellX(expanded.column, geometry.cellPixels),
                CellY(expanded.row, geometry.cellPixels), marker);
    PlaceCellSprites(search.costs, geometry);

    if (result == PassNoOpenCell) {
        // The flags are set inside the wait: with Enter already held no
        // alert shows and the next pass tries again.
        while (GetScanCode() != ScanEnter) {
            SetSpritePriority(SpriteNoPathAlert, PriorityNoPathAlert);
            PlaceSprite(SpriteNoPathAlert, AlertX, AlertY, ImageNoPathAlert);
            flags.searchDone = 1;
            flags.pathFound = 0;
            RefreshScreen();
        }
        DeleteSprite(SpriteNoPathAlert);
    }
    if (result == PassFinishReached) {
        flags.searchDone = 1;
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

void SearchRun(CellArray& cellGrid, CellArray& pathOrder, GridOnScreen geometry) {
    if (!(Clicked(SearchButtonRect) && program.startColumn != 0 && program.finishColumn != 0)) {
        return;
    }
    const Cell finish{program.finishColumn, program.finishRow};
    ClearSearchMarks(cellGrid, pathOrder, geometry, finish);
    Search search{};
    SearchFlags flags;
    if (BeginSearch(search, geometry, Cell{program.startColumn, program.startRow}, finish) ==
        PassFinishReached) {
        flags.searchDone = 1;
    }

    while (flags.searchDone != 1) {
        RefreshScreen();
        FlipOnClick(StepByStepSwitchRect, program.stepByStep);
        PlaceSprite(SpriteStepByStepSwitch, StepByStepSwitchX, StepByStepSwitchY,
                    program.stepByStep == 0 ? ImageStepByStepOff : ImageStepByStepOn);
        // In step-by-step mode a pass expands only while key 1 is down.
        if (program.stepByStep == 0 || GetScanCode() == ScanKey1) {
            ExpandingPass(cellGrid, search, geometry, flags);
        }
        DrawDetailedView(cellGrid, search.costs, geometry);
    }

    DeleteSprite(CurrentMarker(program.cellSizeMode));
    if (flags.pathFound == 1) {
        DrawPath(cellGrid, pathOrder, geometry);
    }
}
