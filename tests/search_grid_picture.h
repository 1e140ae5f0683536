// Test grids drawn as pictures, and a whole search run pass by pass by the
// program's own search loop. Shared by the search_* tests.
#pragma once

#include "search/astar.h"
#include "search/grid.h"
#include "search/path.h"
#include "search/search_loop.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline std::ostream& operator<<(std::ostream& out, Cell cell) {
    return out << "(" << cell.column << ", " << cell.row << ")";
}

// Left in every element outside the grid, so that a step which reads or
// writes there shows up.
constexpr int32_t OutsideMark = 7777;

struct TestGrid {
    GridGeometry geometry{};
    CellArray cellGrid{};
    CellArray pathOrder{};
    Cell start{0, 0};
    Cell finish{0, 0};

    int32_t& At(Cell cell) { return cellGrid[cell.column][cell.row]; }
    int32_t At(Cell cell) const { return cellGrid[cell.column][cell.row]; }
};

inline bool InsideGrid(GridGeometry geometry, int column, int row) {
    return column >= 1 && column <= geometry.columns && row >= 1 && row <= geometry.rows;
}

// Row 1 first: '#' wall, 'S' start, 'F' finish, '.' empty. Cells the
// picture does not reach are empty.
inline std::unique_ptr<TestGrid> DrawGrid(GridGeometry geometry,
                                          std::initializer_list<std::string_view> rows = {}) {
    auto grid = std::make_unique<TestGrid>();
    grid->geometry = geometry;
    for (int column = 0; column < GridArraySize; ++column) {
        for (int row = 0; row < GridArraySize; ++row) {
            const bool inside = InsideGrid(geometry, column, row);
            grid->cellGrid[column][row] = inside ? CellEmpty : OutsideMark;
        }
    }
    int row = 1;
    for (std::string_view line : rows) {
        EXPECT_LE(row, geometry.rows) << "picture taller than the grid";
        EXPECT_LE(static_cast<int>(line.size()), geometry.columns) << "picture wider than the grid";
        for (int column = 1; column <= static_cast<int>(line.size()); ++column) {
            int32_t& cell = grid->cellGrid[column][row];
            switch (line[column - 1]) {
            case '#':
                cell = CellWall;
                break;
            case 'S':
                cell = CellStart;
                grid->start = {column, row};
                break;
            case 'F':
                cell = CellFinish;
                grid->finish = {column, row};
                break;
            default:
                break;
            }
        }
        ++row;
    }
    return grid;
}

// Places the start and the finish by coordinates, for grids drawn without
// them or grown from a wall pattern.
inline void PlaceStartAndFinish(TestGrid& grid, Cell start, Cell finish) {
    grid.start = start;
    grid.finish = finish;
    grid.At(start) = CellStart;
    grid.At(finish) = CellFinish;
}

// Back to a picture, path numbers as 'o', for failure messages.
inline std::string Picture(const TestGrid& grid) {
    std::string text;
    for (int row = 1; row <= grid.geometry.rows; ++row) {
        for (int column = 1; column <= grid.geometry.columns; ++column) {
            const int32_t cell = grid.cellGrid[column][row];
            const Cell here{column, row};
            char shown = '.';
            if (here == grid.start) {
                shown = 'S';
            } else if (here == grid.finish) {
                shown = 'F';
            } else if (cell == CellWall) {
                shown = '#';
            } else if (grid.pathOrder[column][row] > 0) {
                shown = 'o';
            } else if (IsDirectionCode(cell)) {
                shown = ',';
            }
            text += shown;
        }
        text += '\n';
    }
    return text;
}

// Sets the costs' elements outside the grid to OutsideMark, those inside to 0.
inline void MarkCosts(SearchCosts& costs, GridGeometry geometry) {
    for (CellArray* array : {&costs.costG, &costs.costH, &costs.costF}) {
        for (int column = 0; column < GridArraySize; ++column) {
            for (int row = 0; row < GridArraySize; ++row) {
                (*array)[column][row] = InsideGrid(geometry, column, row) ? 0 : OutsideMark;
            }
        }
    }
}

// Costs whose elements outside the grid hold OutsideMark.
inline std::unique_ptr<SearchCosts> MarkedCosts(GridGeometry geometry) {
    auto costs = std::make_unique<SearchCosts>();
    MarkCosts(*costs, geometry);
    return costs;
}

struct SearchOutcome {
    bool pathFound = false;
    int expansions = 0;
    std::vector<Cell> selected; // the current cells after the start, in turn
    std::unique_ptr<Search> search;

    int32_t CostSoFar(Cell cell) const { return search->costs.costG[cell.column][cell.row]; }
    int32_t Total(Cell cell) const { return search->costs.costF[cell.column][cell.row]; }
};

// The search as the search loop runs it: begun on the start, then a pass
// at a time until the finish is selected or no cell is open.
inline SearchOutcome RunSearch(TestGrid& grid) {
    SearchOutcome outcome;
    outcome.search = std::make_unique<Search>();
    Search& search = *outcome.search;
    MarkCosts(search.costs, grid.geometry);
    if (BeginSearch(search, grid.geometry, grid.start, grid.finish) == PassFinishReached) {
        outcome.pathFound = true;
        return outcome;
    }
    // Every expansion closes a cell that was open, so the grid's cell count
    // bounds a correct search.
    const int maxExpansions = grid.geometry.columns * grid.geometry.rows;
    while (outcome.expansions < maxExpansions) {
        const PassResult result = SearchPass(search, grid.cellGrid);
        ++outcome.expansions;
        if (result == PassNoOpenCell) {
            return outcome;
        }
        outcome.selected.push_back(search.current);
        if (result == PassFinishReached) {
            outcome.pathFound = true;
            return outcome;
        }
    }
    ADD_FAILURE() << "the search did not end within " << maxExpansions << " expansions";
    return outcome;
}

// The path cells from the start's end to the finish's end, by their numbers.
inline std::vector<Cell> NumberedPath(const TestGrid& grid) {
    std::vector<Cell> path;
    for (int column = 1; column <= grid.geometry.columns; ++column) {
        for (int row = 1; row <= grid.geometry.rows; ++row) {
            const int32_t number = grid.pathOrder[column][row];
            if (number <= 0) {
                continue;
            }
            if (static_cast<int>(path.size()) < number) {
                path.resize(number, Cell{0, 0});
            }
            path[number - 1] = {column, row};
        }
    }
    return {path.rbegin(), path.rend()};
}
