// The pure logic of the search, without drawing or delays: one expanding
// pass, and whole searches, both by the program's own search loop.
#include "search/astar.h"
#include "search/grid.h"
#include "search/path.h"
#include "search/search_loop.h"
#include "search/wall_patterns.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

CellArray cellGrid;
CellArray pathOrder;
Search search;

void EmptyGrid(GridGeometry geometry) {
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            cellGrid[column][row] = CellEmpty;
        }
    }
}

// What the search start does to the grid before the first pass: the marks
// of the last search go, walls stay.
void ClearSearchMarks(GridGeometry geometry, Cell start, Cell finish) {
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            if (IsDirectionCode(cellGrid[column][row])) {
                cellGrid[column][row] = CellEmpty;
                pathOrder[column][row] = 0;
            }
        }
    }
    cellGrid[start.column][start.row] = CellStart;
    cellGrid[finish.column][finish.row] = CellFinish;
}

// Returns whether the finish was selected.
bool WholeSearch(GridGeometry geometry, Cell start, Cell finish) {
    ClearSearchMarks(geometry, start, finish);
    PassResult result = BeginSearch(search, geometry, start, finish);
    while (result == PassRunning) {
        result = SearchPass(search, cellGrid);
    }
    return result == PassFinishReached;
}

// One pass from a search under way: it started in the centre of the open
// small grid, heading for the bottom-right corner, and has made ten passes.
// The nine cells a pass can change are put back after each one, so every
// iteration repeats the same pass; that copying is timed with it.
void BM_OnePass(benchmark::State& state) {
    const GridGeometry geometry = SmallGeometry;
    const Cell start{25, 15}, finish{50, 30};
    EmptyGrid(geometry);
    ClearSearchMarks(geometry, start, finish);
    BeginSearch(search, geometry, start, finish);
    for (int pass = 0; pass < 10; ++pass) {
        SearchPass(search, cellGrid);
    }
    const Cell current = search.current;
    int32_t saved[4][3][3];
    SearchCosts& costs = search.costs;
    CellArray* arrays[4] = {&cellGrid, &costs.costG, &costs.costH, &costs.costF};
    for (auto _ : state) {
        for (int a = 0; a < 4; ++a) {
            for (int dc = 0; dc < 3; ++dc) {
                std::memcpy(saved[a][dc], &(*arrays[a])[current.column - 1 + dc][current.row - 1],
                            sizeof saved[a][dc]);
            }
        }
        benchmark::DoNotOptimize(SearchPass(search, cellGrid));
        benchmark::DoNotOptimize(search.current);
        search.current = current;
        for (int a = 0; a < 4; ++a) {
            for (int dc = 0; dc < 3; ++dc) {
                std::memcpy(&(*arrays[a])[current.column - 1 + dc][current.row - 1], saved[a][dc],
                            sizeof saved[a][dc]);
            }
        }
    }
}
BENCHMARK(BM_OnePass)->Unit(benchmark::kMicrosecond);

// A whole search on the open small grid from corner to corner, with the
// clearing before it and the walk-back and highest number after it.
void BM_CornerToCorner(benchmark::State& state) {
    const GridGeometry geometry = SmallGeometry;
    const Cell start{1, 1}, finish{50, 30};
    EmptyGrid(geometry);
    for (auto _ : state) {
        const bool found = WholeSearch(geometry, start, finish);
        benchmark::DoNotOptimize(found);
        WalkBack(cellGrid, pathOrder, finish.column, finish.row, start.column, start.row);
        benchmark::DoNotOptimize(HighestPathNumber(pathOrder, geometry));
    }
}
BENCHMARK(BM_CornerToCorner)->Unit(benchmark::kMicrosecond);

// The longest search the patterns make: the whole serpentine corridor,
// about 750 passes, each scanning every cell.
void BM_SerpentineCorridor(benchmark::State& state) {
    const GridGeometry geometry = SmallGeometry;
    const Cell start{1, 1}, finish{50, 30};
    EmptyGrid(geometry);
    WriteSerpentine(cellGrid, geometry);
    for (auto _ : state) {
        const bool found = WholeSearch(geometry, start, finish);
        benchmark::DoNotOptimize(found);
        WalkBack(cellGrid, pathOrder, finish.column, finish.row, start.column, start.row);
        benchmark::DoNotOptimize(HighestPathNumber(pathOrder, geometry));
    }
}
BENCHMARK(BM_SerpentineCorridor)->Unit(benchmark::kMillisecond);

} // namespace
