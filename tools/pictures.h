// The makers of the program's pictures, one per kind of picture; each returns
// a finished canvas at the size its place on screen calls for.
#pragma once

#include "canvas.h"

enum class CellKind { Empty, Wall, Start, Finish, Road, Closed, Current, Open };
constexpr int CellSmall = 20;
constexpr int CellBig = 50;

Canvas MakeCell(CellKind kind, int size);

// Title screen.
Canvas MakeTitleBackground();
Canvas MakeTitleButton(bool exit, bool hover);

// Grid screen: background for a cell size and the grid-line overlay.
Canvas MakeGridBackground(int cellSize);
Canvas MakeGridLines(int cellSize);

// Side panel.
enum class Tool { Wall, Start, Finish };
Canvas MakeToolButton(Tool tool, bool selected);
Canvas MakeSpeedCaption(bool path);
Canvas MakeSearchButton();
Canvas MakeStepButton(bool on);
enum class Clears { Search, Path, Walls, AllButWalls, All };
Canvas MakeDeleteButton(Clears clears);

// Choice buttons and the bottom bar.
Canvas MakeChoiceButton(bool chosen);
Canvas MakeDetailedSwitch(bool on);
Canvas MakeGridSwitch(bool on);
Canvas MakeInfoButton();
Canvas MakeExitButton();

// Pictures held over the grid until Enter.
Canvas MakeInfoPanel();
enum class Alert { NoStart, NoFinish, NoPath };
Canvas MakeAlert(Alert alert);
