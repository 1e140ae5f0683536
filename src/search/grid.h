// The cell grid: values, sizes and the arrays the whole program shares.
// Arrays are indexed [column][row]; the cells of a grid are columns 1 to
// gridColumns and rows 1 to gridRows, so row and column 0 lie outside it.
#pragma once

#include <cstdint>

constexpr int32_t CellEmpty = -1;
constexpr int32_t CellWall = -2;
constexpr int32_t CellStart = 0;
constexpr int32_t CellFinish = 1;
// Direction codes 11 to 19: 15 + 3 x dy + dx for the step (dx, dy) by which
// the search last reached a cell.
constexpr int32_t DirectionCodeMin = 11;
constexpr int32_t DirectionCodeMax = 19;

constexpr int GridArraySize = 100;
using CellArray = int32_t[GridArraySize][GridArraySize];

constexpr int CellSizeSmall = 1;
constexpr int CellSizeBig = 2;

struct GridGeometry {
    int columns;
    int rows;
    int cellPixels;
};
constexpr GridGeometry SmallGeometry{50, 30, 20};
constexpr GridGeometry BigGeometry{20, 12, 50};

// The grid area's top-left pixel, for both cell sizes.
constexpr int GridLeft = 50;
constexpr int GridTop = 50;

constexpr int CellX(int column, int cellPixels) {
    return (column - 1) * cellPixels + GridLeft;
}
constexpr int CellY(int row, int cellPixels) {
    return (row - 1) * cellPixels + GridTop;
}
constexpr int CellSprite(int column, int row) {
    return column * 100 + row;
}

constexpr bool IsDirectionCode(int32_t value) {
    return value > 10;
}
