// One grid-screen frame. No step ends the frame early; the search, the
// alerts and the information panel present frames of their own inside it.
#include "screens/grid_screen.h"

#include "platform/engine.h"
#include "screens/grid_frame.h"

void GridScreen(CellArray& cellGrid, CellArray& pathOrder) {
    GridFrame frame;
    frame.mouseX = GetMouseX();
    frame.mouseY = GetMouseY();

    PanelClicks();
    PanelDrawing(frame);
    PanelTexts();
    GridReset(cellGrid, pathOrder, frame.geometry);
    EditCells(cellGrid, frame);
    DrawCells(cellGrid, frame.geometry);
    SearchAlerts();
    SearchRun(cellGrid, pathOrder, frame.geometry);
    DeleteButtons(cellGrid, pathOrder, frame.geometry);
    WallPatternKeys(cellGrid, frame.geometry);
    ExitButton(cellGrid, pathOrder, frame.geometry);
}
