// The A* search's pure steps: costing the neighbours of the current cell,
// closing it, and choosing the next one. search_loop.h puts them together
// into passes; nothing here touches the engine.
#pragma once

#include "search/grid.h"

#include <cstdint>

constexpr int32_t StraightStepCost = 10;
constexpr int32_t DiagonalStepCost = 14;
// An already costed neighbour is costed again only when its cost so far
// exceeds the current cell's by more than this, straight or diagonal alike.
constexpr int32_t UpdateBound = 14;
constexpr int32_t CostClosed = -1; // costF of a closed cell; 0 is not opened

// The costs of one search, indexed [column][row] like the cell grid.
struct SearchCosts {
    CellArray costG; // cost so far
    CellArray costH; // estimate to the finish
    CellArray costF; // total; 0 not opened, -1 closed, above 0 open
};

struct Cell {
    int column;
    int row;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// 10 x (|column difference| + |row difference|) to the finish.
int32_t Estimate(Cell cell, Cell finish);

// Every grid cell's three costs back to 0.
void ClearCosts(SearchCosts& costs, GridGeometry geometry);

// The start cell's costs: cost so far 0, total its estimate.
void OpenStart(SearchCosts& costs, Cell start, Cell finish);

// Costs the eight neighbours of current in the order (dc, dr) = (-1,-1),
// (-1,0), (-1,+1), (0,-1), (0,+1), (+1,-1), (+1,0), (+1,+1), skipping cells
// outside the grid, walls, closed cells and cells within the update bound,
// and writes each costed neighbour's direction code into cellGrid.
void ExpandCell(CellArray& cellGrid, SearchCosts& costs, GridGeometry geometry, Cell current,
                Cell finish);

void CloseCell(SearchCosts& costs, Cell cell);

// The open cell with the lowest total, however high, scanning column by
// column and each column row by row, the first found winning a tie. False
// when no cell is open; next is then left as it was.
bool SelectNextCell(const SearchCosts& costs, GridGeometry geometry, Cell& next);
