// The cell grid: values, sizes and the arrays the whole program shares.
// Arrays are indexed [column][row]; the cells of a grid are columns 1 to
// GridGeometry::columns and rows 1 to GridGeometry::rows, so row and column
// 0 lie outside it. Where the cells show on screen is the screens' concern.
#pragma once

#include <cstdint>

constexpr int32_t CellEmpty = -1;
constexpr int32_t CellWall = -2;
constexpr int32_t CellStart = 0;
constexpr int32_t CellFinish = 1;
// Direction codes 11 to 19: 15 + 3 x (rows stepped) + (columns stepped), each
// -1, 0 or 1, for the step by which the search last reached a cell.
constexpr int32_t DirectionCodeMin = 11;
constexpr int32_t DirectionCodeMax = 19;

constexpr int GridArraySize = 100;
using CellArray = int32_t[GridArraySize][GridArraySize];

constexpr int CellSizeSmall = 1;
constexpr int CellSizeBig = 2;

struct GridGeometry {
    int columns;
    int rows;
};
constexpr GridGeometry SmallGeometry{50, 30};
constexpr GridGeometry BigGeometry{20, 12};

// Visits the grid's cells column by column, each column from its first row,
// so an action sees what it wrote at the cells before.
template <typename Action> void ForEachCell(GridGeometry geometry, Action action) {
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            action(column, row);
        }
    }
}

constexpr bool IsDirectionCode(int32_t value) {
    return value > 10;
}
