// Where things are on the program's 1280 x 768 screen, as a user aims at
// them: button rectangles (left, right, top, bottom, the inside strictly
// between) and the cell geometry of both cell sizes.
//
// These are the tests' own reading, not the program's layout header, on
// purpose: a wrong rectangle or cell position in the program would move both
// what the program reacts to and where a test aims, so only a reading of
// their own lets these tests catch it.
#pragma once

#include "picture.h"

struct ButtonRect {
    int left, right, top, bottom;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

// Title screen.
constexpr ButtonRect ShowButton = {553, 706, 273, 326};
constexpr ButtonRect TitleExitButton = {553, 706, 356, 409};
constexpr int TitleButtonWidth = 153;
constexpr int TitleButtonHeight = 53;

// Side panel.
constexpr ButtonRect WallTool = {1065, 1260, 50, 97};
constexpr ButtonRect StartTool = {1065, 1260, 98, 145};
constexpr ButtonRect FinishTool = {1065, 1260, 146, 196};
constexpr ButtonRect SearchSpeedButtons[4] = {
    {1096, 1127, 271, 302}, {1132, 1163, 271, 302}, {1168, 1199, 271, 302}, {1204, 1235, 271, 302}};
constexpr ButtonRect PathSpeedButtons[4] = {
    {1096, 1127, 366, 397}, {1132, 1163, 366, 397}, {1168, 1199, 366, 397}, {1204, 1235, 366, 397}};
constexpr ButtonRect SearchButton = {1065, 1260, 402, 450};
constexpr ButtonRect StepByStepSwitch = {1065, 1260, 451, 499};
constexpr ButtonRect DeleteSearchButton = {1065, 1260, 500, 549};
constexpr ButtonRect DeletePathButton = {1065, 1260, 550, 599};
constexpr ButtonRect DeleteWallsButton = {1065, 1260, 600, 649};
constexpr ButtonRect DeleteAllButWallsButton = {1065, 1260, 650, 699};
constexpr ButtonRect DeleteAllButton = {1065, 1260, 700, 749};

// Bottom bar.
constexpr ButtonRect SmallButton = {150, 180, 700, 730};
constexpr ButtonRect BigButton = {200, 230, 700, 730};
constexpr ButtonRect DetailedSwitch = {850, 899, 690, 740};
constexpr ButtonRect GridLinesSwitch = {900, 949, 690, 740};
constexpr ButtonRect InfoButton = {950, 999, 690, 740};
constexpr ButtonRect GridExitButton = {1000, 1050, 690, 740};

// Overlays.
constexpr int AlertX = 325;
constexpr int AlertY = 300;
constexpr int InfoPanelX = 25;
constexpr int InfoPanelY = 25;

// Above the grid and the panel nothing but the background is drawn.
constexpr Rect BackgroundStrip = {0, 0, 1280, 48};

// The grid: 1000 x 600 pixels from (50, 50) in either cell size.
constexpr int GridLeft = 50;
constexpr int GridTop = 50;
constexpr int GridWidth = 1000;
constexpr int GridHeight = 600;

enum class CellSize { Small = 1, Big = 2 };

struct CellGeometry {
    int columns, rows, pixels;
};

constexpr CellGeometry Geometry(CellSize size) {
    return size == CellSize::Small ? CellGeometry{50, 30, 20} : CellGeometry{20, 12, 50};
}

// Cell (column, row), both from 1: its top-left pixel and its centre.
constexpr int CellLeft(CellSize size, int column) {
    return (column - 1) * Geometry(size).pixels + GridLeft;
}
constexpr int CellTop(CellSize size, int row) {
    return (row - 1) * Geometry(size).pixels + GridTop;
}
constexpr int CellCentreX(CellSize size, int column) {
    return CellLeft(size, column) + Geometry(size).pixels / 2;
}
constexpr int CellCentreY(CellSize size, int row) {
    return CellTop(size, row) + Geometry(size).pixels / 2;
}

// The cell picture of one kind (Image::EmptyCell ...) at this cell size.
constexpr int CellImage(CellSize size, int kind) {
    return int(size) * 10 + kind;
}
