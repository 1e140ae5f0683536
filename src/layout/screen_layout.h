// Where things are on the 1280 x 768 screen: the button rectangles (left,
// right, top, bottom; the inside lies strictly between), the sprites' and
// texts' top-left corners, and the pixels of the grid's cells.
#pragma once

#include "search/grid.h"

#include <cstdint>

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 768;

struct Rect {
    int32_t left, right, top, bottom;
};

// The size of a picture that spans the rectangle from its top-left corner.
constexpr int Width(Rect rect) {
    return rect.right - rect.left;
}
constexpr int Height(Rect rect) {
    return rect.bottom - rect.top;
}

// Title screen; each button's sprite sits at its rectangle's top-left.
constexpr Rect ShowButtonRect{553, 706, 273, 326};
constexpr Rect TitleExitButtonRect{553, 706, 356, 409};

// Side panel; the tool, search and delete sprites sit at their rectangles'
// top-left corners.
constexpr Rect WallToolRect{1065, 1260, 50, 97};
constexpr Rect StartToolRect{1065, 1260, 98, 145};
constexpr Rect FinishToolRect{1065, 1260, 146, 196};
constexpr int SearchSpeedCaptionX = 1065;
constexpr int SearchSpeedCaptionY = 220;
constexpr Rect SearchSpeedRects[4] = {
    {1096, 1127, 271, 302}, {1132, 1163, 271, 302}, {1168, 1199, 271, 302}, {1204, 1235, 271, 302}};
constexpr int PathSpeedCaptionX = 1065;
constexpr int PathSpeedCaptionY = 315;
constexpr Rect PathSpeedRects[4] = {
    {1096, 1127, 366, 397}, {1132, 1163, 366, 397}, {1168, 1199, 366, 397}, {1204, 1235, 366, 397}};
constexpr Rect SearchButtonRect{1065, 1260, 402, 450};
// The switch's sprite sits one pixel below its rectangle's top.
constexpr Rect StepByStepSwitchRect{1065, 1260, 451, 499};
constexpr int StepByStepSwitchX = 1065;
constexpr int StepByStepSwitchY = 452;
constexpr Rect DeleteSearchRect{1065, 1260, 500, 549};
constexpr Rect DeletePathRect{1065, 1260, 550, 599};
constexpr Rect DeleteWallsRect{1065, 1260, 600, 649};
constexpr Rect DeleteAllButWallsRect{1065, 1260, 650, 699};
constexpr Rect DeleteAllRect{1065, 1260, 700, 749};

// Bottom bar; the sprites sit at their rectangles' top-left corners.
constexpr Rect SmallButtonRect{150, 180, 700, 730};
constexpr Rect BigButtonRect{200, 230, 700, 730};
constexpr Rect DetailedSwitchRect{850, 899, 690, 740};
constexpr Rect GridLinesSwitchRect{900, 949, 690, 740};
constexpr Rect InfoButtonRect{950, 999, 690, 740};
constexpr Rect GridExitButtonRect{1000, 1050, 690, 740};

// The bottom bar's texts: the cell-size caption, and the start's and the
// finish's column and row.
constexpr int CellSizeCaptionX = 145;
constexpr int CellSizeCaptionY = 680;
constexpr int ColumnNumberX = 80;
constexpr int RowNumberX = 99;
constexpr int StartNumbersY = 699;
constexpr int FinishNumbersY = 724;
// Digits sit 12 pixels right of and 8 below their button's corner.
constexpr int DigitOffsetX = 12;
constexpr int DigitOffsetY = 8;

// Overlays held until Enter.
constexpr int AlertX = 325;
constexpr int AlertY = 300;
constexpr int InfoPanelX = 25;
constexpr int InfoPanelY = 25;

// The grid area and its grid-line overlay: 1000 x 600 pixels from (50, 50)
// for both cell sizes.
constexpr int GridLeft = 50;
constexpr int GridTop = 50;
constexpr int GridWidth = 1000;
constexpr int GridHeight = 600;

// A grid as it shows: its cells, each a square of cellPixels.
struct GridOnScreen : GridGeometry {
    int cellPixels;
};
constexpr GridOnScreen SmallGrid{SmallGeometry, 20};
constexpr GridOnScreen BigGrid{BigGeometry, 50};

// The top-left pixel of a cell, columns and rows counted from 1.
constexpr int CellX(int column, int cellPixels) {
    return (column - 1) * cellPixels + GridLeft;
}
constexpr int CellY(int row, int cellPixels) {
    return (row - 1) * cellPixels + GridTop;
}
