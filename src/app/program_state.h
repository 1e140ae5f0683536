// The program state: every value that lives for the whole run. The screens
// read and write these in place; nothing else keeps state between frames.
#pragma once

#include "search/grid.h"

#include <cstdint>
#include <cstring>

constexpr int32_t StateSetup = 1;
constexpr int32_t StateLoad = 2;
constexpr int32_t StateTitle = 3;
constexpr int32_t StateGrid = 4;
constexpr int32_t StateExit = 5;

constexpr int32_t ToolWall = 1;
constexpr int32_t ToolStart = 2;
constexpr int32_t ToolFinish = 3;

inline int32_t screenState = StateSetup;
inline int32_t cellSizeMode = CellSizeSmall;
inline int32_t previousCellSizeMode = cellSizeMode;
inline int32_t gridResetPending = 1;
inline int32_t editTool = ToolWall;
inline int32_t searchSpeed = 1;
inline int32_t pathSpeed = 1;
inline int32_t gridLinesOn = 1;
inline int32_t stepByStep = 0;
inline int32_t detailedView = 0;
inline int32_t startColumn = 0, startRow = 0;
inline int32_t finishColumn = 0, finishRow = 0;
inline CellArray cellGrid = {};
inline CellArray pathOrder = {};

// The initial values again, for tests that run the program more than once.
inline void ResetProgramState() {
    screenState = StateSetup;
    cellSizeMode = CellSizeSmall;
    previousCellSizeMode = cellSizeMode;
    gridResetPending = 1;
    editTool = ToolWall;
    searchSpeed = 1;
    pathSpeed = 1;
    gridLinesOn = 1;
    stepByStep = 0;
    detailedView = 0;
    startColumn = startRow = finishColumn = finishRow = 0;
    std::memset(cellGrid, 0, sizeof cellGrid);
    std::memset(pathOrder, 0, sizeof pathOrder);
}
