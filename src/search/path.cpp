// Walking the direction codes back from the finish and numbering the path
// for its drawing, which runs from the highest number down to 1.
#include "search/path.h"

namespace {

constexpr int32_t WalkOrder[] = {11, 12, 13, 14, 16, 17, 18, 19};

// Defensive bound: a grid the search produced always leads back to the start
// over grid cells, each passed once, so these limits never cut such a walk
// short. They only keep a hand-made or damaged grid from running off the
// arrays, writing the drawing counter at [0][0], or walking for ever.
constexpr int MaxWalkMoves = GridArraySize * GridArraySize;

bool InsideArrays(int column, int row) {
    return column >= 1 && column < GridArraySize && row >= 1 && row < GridArraySize;
}

} // namespace

int WalkBack(const CellArray& cellGrid, CellArray& pathOrder, int finishColumn, int finishRow,
             int startColumn, int startRow) {
    int column = finishColumn;
    int row = finishRow;
    int stepNumber = 0;
    bool stuck = false;
    while ((column != startColumn || row != startRow) && !stuck) {
        const int movesBefore = stepNumber;
        // Every code is tested at the position reached so far, so one pass
        // may make several moves; the cells numbered are the same.
        for (int32_t code : WalkOrder) {
            if (!InsideArrays(column, row) || cellGrid[column][row] != code) {
                continue;
            }
            const int nextColumn = column - StepColumns(code);
            const int nextRow = row - StepRows(code);
            if (!InsideArrays(nextColumn, nextRow) || stepNumber >= MaxWalkMoves) {
                stuck = true;
                break;
            }
            ++stepNumber;
            column = nextColumn;
            row = nextRow;
            pathOrder[column][row] = stepNumber;
        }
        if (stepNumber == movesBefore) {
            stuck = true; // a cell off the start with no code to follow
        }
    }
    if (InsideArrays(startColumn, startRow)) {
        pathOrder[startColumn][startRow] = 0; // the last move numbered the start
    }
    return stepNumber;
}

int32_t HighestPathNumber(CellArray& pathOrder, GridGeometry geometry) {
    int32_t& counter = pathOrder[0][0];
    counter = -1;
    for (int column = 0; column <= geometry.columns; ++column) {
        for (int row = 0; row <= geometry.rows; ++row) {
            if (pathOrder[column][row] > counter) {
                counter = pathOrder[column][row];
            }
        }
    }
    return counter;
}
