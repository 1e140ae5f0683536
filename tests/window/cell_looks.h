// Reading the grid back from the screen: every cell is compared with the
// pictures that the program's layering puts there (background, cell
// picture, marker, grid-line overlay, wall on top) and named by a letter.
#pragma once

#include "picture.h"
#include "screen_layout.h"

#include <string>

// What a cell shows.
namespace Look {
constexpr char Empty = '.';
constexpr char Wall = '#';
constexpr char Start = 'S';
constexpr char Finish = 'F';
constexpr char Road = 'R';
constexpr char Open = 'o';
constexpr char Closed = 'c';
constexpr char Current = '@';
constexpr char Bare = ' ';    // no cell picture: the background (during a search)
constexpr char Unknown = '?'; // none of the above
} // namespace Look

// One letter per cell, row by row; columns and rows count from 1.
struct CellMap {
    CellSize size = CellSize::Small;
    int columns = 0;
    int rows = 0;
    std::string looks;

    static CellMap Filled(CellSize size, char look);
    char At(int column, int row) const { return looks[Index(column, row)]; }
    void Set(int column, int row, char look) { looks[Index(column, row)] = look; }
    int Count(char look) const;
    bool operator==(const CellMap&) const = default;

  private:
    size_t Index(int column, int row) const { return size_t((row - 1) * columns + column - 1); }
};

// The program draws no picture in an empty cell while a search runs; where
// the background shows the same as an empty cell, the two looks are one.
bool LooksAlike(CellSize size, bool gridLines, int column, int row, char a, char b);
// Whether the screen's map shows what is expected, with that allowance.
bool Matches(const CellMap& expected, const CellMap& shown, bool gridLines);

// A wall on every cell that a wall pattern's look puts one on (the looks of
// wall_pattern_looks.h).
void AddWalls(CellMap& map, bool (*looks)(int columns, int rows, int column, int row));

// The map as text, one line per row, for failure messages.
std::string Describe(const CellMap& map);
// The cells in which two maps differ, "(c, r) expected X, shown Y".
std::string Differences(const CellMap& expected, const CellMap& shown, bool gridLines = true);
// Prints the difference when a map check fails.
void PrintTo(const CellMap& map, std::ostream* out);

// What the screen shows in each cell, with the grid lines on or off.
CellMap ReadCells(const Picture& shot, CellSize size, bool gridLines);
char ReadCell(const Picture& shot, CellSize size, bool gridLines, int column, int row);

// How a part of one cell (part in the cell's own pixels) differs from the
// look it would have without text: the pixels that differ, those of them
// that are darker than the look, and those that are near black.
struct TextPixels {
    int differing = 0;
    int darker = 0;
    int nearBlack = 0;
};
TextPixels CompareCellPart(const Picture& shot, CellSize size, bool gridLines, int column, int row,
                           char look, Rect part);
