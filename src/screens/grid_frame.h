// The steps of one grid-screen frame and what they hand on to each other.
// Every setting is a program-state global, read where it is used, so a step
// sees what the steps before it changed.
#pragma once

#include "layout/screen_layout.h"
#include "search/grid.h"

struct GridFrame {
    int mouseX = 0, mouseY = 0;        // read once, at the start of the frame
    GridOnScreen geometry = SmallGrid; // chosen by the panel drawing
};

// No start and no finish: both markers go and both positions are 0.
void ClearStartAndFinish();

void PanelClicks();
void PanelDrawing(GridFrame& frame);
void PanelTexts();
void GridReset(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry);
void EditCells(CellArray& cellGrid, const GridFrame& frame);
void DrawCells(const CellArray& cellGrid, GridOnScreen geometry);
void SearchAlerts();
void SearchRun(CellArray& cellGrid, CellArray& pathOrder, GridOnScreen geometry);
void DrawPath(const CellArray& cellGrid, CellArray& pathOrder, GridOnScreen geometry);
void DeleteButtons(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry);
void WallPatternKeys(CellArray& cellGrid, GridGeometry geometry);
void ExitButton(CellArray& cellGrid, CellArray& pathOrder, GridGeometry geometry);
