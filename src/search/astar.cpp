// The A* steps one expanding pass is made of. The search keeps no open list:
// each selection scans the whole grid, and that scan order breaks the ties
// the display relies on.
#include "search/astar.h"

#include <cstdlib>

namespace {

bool InsideGrid(int column, int row, GridGeometry geometry) {
    return column >= 1 && column <= geometry.columns && row >= 1 && row <= geometry.rows;
}

int32_t DirectionCode(int dc, int dr) {
    return 15 + 3 * dr + dc;
}

} // namespace

int32_t Estimate(Cell cell, Cell finish) {
    return 10 * (std::abs(cell.column - finish.column) + std::abs(cell.row - finish.row));
}

void ClearCosts(SearchCosts& costs, GridGeometry geometry) {
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            costs.costF[column][row] = 0;
            costs.costG[column][row] = 0;
            costs.costH[column][row] = 0;
        }
    }
}

void OpenStart(SearchCosts& costs, Cell start, Cell finish) {
    costs.costG[start.column][start.row] = 0;
    costs.costH[start.column][start.row] = Estimate(start, finish);
    costs.costF[start.column][start.row] = costs.costH[start.column][start.row];
}

void ExpandCell(CellArray& cellGrid, SearchCosts& costs, GridGeometry geometry, Cell current,
                Cell finish) {
    const int32_t currentG = costs.costG[current.column][current.row];
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) {
                continue;
            }
            const int column = current.column + dc;
            const int row = current.row + dr;
            // Tested before anything of the neighbour is read, so cells
            // outside the grid are left exactly as they were.
            if (!InsideGrid(column, row, geometry)) {
                continue;
            }
            if (cellGrid[column][row] == CellWall) {
                continue;
            }
            if (costs.costF[column][row] == CostClosed) {
                continue;
            }
            const int32_t oldG = costs.costG[column][row];
            if (oldG != 0 && oldG <= currentG + UpdateBound) {
                continue;
            }
            const bool straight = dc == 0 || dr == 0;
            costs.costG[column][row] = currentG + (straight ? StraightStepCost : DiagonalStepCost);
            costs.costH[column][row] = Estimate({column, row}, finish);
            costs.costF[column][row] = costs.costG[column][row] + costs.costH[column][row];
            cellGrid[column][row] = DirectionCode(dc, dr);
        }
    }
}

void CloseCell(SearchCosts& costs, Cell cell) {
    costs.costF[cell.column][cell.row] = CostClosed;
}

// No upper limit on the total: a long maze whose totals pass 10000 still
// has its open cells chosen, so a route that exists is always found.
bool SelectNextCell(const SearchCosts& costs, GridGeometry geometry, Cell& next) {
    bool found = false;
    int32_t lowest = 0;
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            const int32_t total = costs.costF[column][row];
            if (total > 0 && (!found || total < lowest)) {
                found = true;
                lowest = total;
                next = {column, row};
            }
        }
    }
    return found;
}
