// The program state: every value that lives for the whole run. The screens
// read and write it in place and the shell dispatches on it; nothing else
// keeps state between frames.
#pragma once

#include "search/grid.h"

#include <cstdint>

constexpr int32_t StateSetup = 1;
constexpr int32_t StateLoad = 2;
constexpr int32_t StateTitle = 3;
constexpr int32_t StateGrid = 4;
constexpr int32_t StateExit = 5;

constexpr int32_t ToolWall = 1;
constexpr int32_t ToolStart = 2;
constexpr int32_t ToolFinish = 3;

// The members' initial values are those of the program's start.
struct ProgramState {
    int32_t screenState = StateSetup;
    int32_t cellSizeMode = CellSizeSmall;
    // Equal at the start, so the first grid frame sees no change of size.
    int32_t previousCellSizeMode = cellSizeMode;
    int32_t gridResetPending = 1;
    int32_t editTool = ToolWall;
    int32_t searchSpeed = 1;
    int32_t pathSpeed = 1;
    int32_t gridLinesOn = 1;
    int32_t stepByStep = 0;
    int32_t detailedView = 0;
    int32_t startColumn = 0, startRow = 0;   // 0 while no start is placed
    int32_t finishColumn = 0, finishRow = 0; // 0 while no finish is placed
    CellArray cellGrid = {};
    CellArray pathOrder = {};
};

inline ProgramState program;

// The initial values again, for tests that run the program more than once.
inline void ResetProgramState() {
    program = ProgramState{};
}
