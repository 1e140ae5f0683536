// The wall patterns of keys 2, 3 and 4 on both grid sizes: how many walls,
// where they go, and what they leave alone.
#include "search/wall_patterns.h"
#include "search_grid_picture.h"
#include "wall_pattern_looks.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Runs the pattern writers and the random wall writer on grids from DrawGrid and checks both the
// walls they make and the cells they must leave alone. Cells outside the geometry start as
// OutsideMark, so a stray write is found anywhere in the array. The fixed patterns share one table
// that pairs a writer with a predicate for its shape. The random walls draw from ScriptedRandom,
// whose script, position and recorded bounds are globals, so Script must be called before each
// write.
int CountWalls(const TestGrid& grid) {
    int walls = 0;
    for (int column = 1; column <= grid.geometry.columns; ++column) {
        for (int row = 1; row <= grid.geometry.rows; ++row) {
            walls += grid.cellGrid[column][row] == CellWall ? 1 : 0;
        }
    }
    return walls;
}

// Covers column and row 0 as well as the cells past the far edges. A wall written just outside the
// grid counts here and not in CountWalls.
int CountChangedOutside(const TestGrid& grid) {
    int changed = 0;
    for (int column = 0; column < GridArraySize; ++column) {
        for (int row = 0; row < GridArraySize; ++row) {
            if (!InsideGrid(grid.geometry, column, row) &&
                grid.cellGrid[column][row] != OutsideMark) {
                ++changed;
            }
        }
    }
    return changed;
}

struct PatternCase {
    const char* what;
    void (*write)(CellArray&, GridGeometry);
    bool (*looks)(int columns, int rows, int column, int row);
    GridGeometry geometry;
    int walls;
};

// The counts can be worked out by hand. The serpentine leaves one cell open in each walled row: 15
// rows of 49 make 735 on 50 x 30, and 6 rows of 19 make 114 on 20 x 12. Each rectangle lies two
// cells inside the last: 144 + 128 + 112 + 96 + 80 + 64 + 48 = 672, and 48 + 32 + 9 = 89.
const PatternCase PatternCases[] = {
    {"serpentine, small", WriteSerpentine, SerpentineWall, SmallGeometry, 735},
    {"serpentine, big", WriteSerpentine, SerpentineWall, BigGeometry, 114},
    {"nested rectangles, small", WriteNestedRectangles, RingWall, SmallGeometry, 672},
    {"nested rectangles, big", WriteNestedRectangles, RingWall, BigGeometry, 89},
};

TEST(WallPatterns, OnAnEmptyGridEachPatternHasItsShapeAndWallCount) {
    for (const PatternCase& c : PatternCases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry);
        c.write(grid->cellGrid, c.geometry);
        EXPECT_EQ(CountWalls(*grid), c.walls);
        for (int column = 1; column <= c.geometry.columns; ++column) {
            for (int row = 1; row <= c.geometry.rows; ++row) {
                const int32_t expected = c.looks(c.geometry.columns, c.geometry.rows, column, row)
                                             ? CellWall
                                             : CellEmpty;
                ASSERT_EQ(grid->cellGrid[column][row], expected) << Cell{column, row} << "\n"
                                                                 << Picture(*grid);
            }
        }
        EXPECT_EQ(CountChangedOutside(*grid), 0);
    }
}

TEST(WallPatterns, WrittenAgainThePatternIsTheSame) {
    for (const PatternCase& c : PatternCases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry);
        c.write(grid->cellGrid, c.geometry);
        c.write(grid->cellGrid, c.geometry);
        // Only the count is compared; walls that toggled on the second write would bring it to 0.
        EXPECT_EQ(CountWalls(*grid), c.walls);
    }
}

TEST(WallPatterns, WallsGoOverTheStartTheFinishAndTheMarksOfASearch) {
    for (const PatternCase& c : PatternCases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry);
        // (4, 2) lies on a wall of both patterns.
        PlaceStartAndFinish(*grid, {4, 2}, {5, 2});
        // The search mark in cellGrid is overwritten, while pathOrder is a separate array that the
        // write must not touch. (5, 2) and (6, 2) have to be wall cells of both patterns too.
        grid->At({6, 2}) = 16;
        grid->pathOrder[6][2] = 3;
        c.write(grid->cellGrid, c.geometry);
        EXPECT_EQ(grid->At({4, 2}), CellWall);
        EXPECT_EQ(grid->At({5, 2}), CellWall);
        EXPECT_EQ(grid->At({6, 2}), CellWall);
        EXPECT_EQ(grid->pathOrder[6][2], 3) << "a path number stays under the wall";
    }
}

TEST(WallPatterns, CellsOffThePatternKeepWhatTheyHeld) {
    for (const PatternCase& c : PatternCases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry);
        // Every cell holds something other than empty, so a stray write shows.
        for (int column = 1; column <= c.geometry.columns; ++column) {
            for (int row = 1; row <= c.geometry.rows; ++row) {
                // The value cycles through 11 to 14: (1, 1) holds 13, (1, 2) 14 and (1, 3) 11. It
                // follows from the position alone, so the check below needs no copy of the grid.
                grid->cellGrid[column][row] = 11 + (column + row) % 4;
            }
        }
        c.write(grid->cellGrid, c.geometry);
        for (int column = 1; column <= c.geometry.columns; ++column) {
            for (int row = 1; row <= c.geometry.rows; ++row) {
                if (!c.looks(c.geometry.columns, c.geometry.rows, column, row)) {
                    ASSERT_EQ(grid->cellGrid[column][row], 11 + (column + row) % 4)
                        << Cell{column, row};
                }
            }
        }
    }
}

TEST(WallPatterns, TheNestedRectanglesLeaveTheOuterEdgesFree) {
    for (GridGeometry geometry : {SmallGeometry, BigGeometry}) {
        SCOPED_TRACE(::testing::Message() << geometry.columns << " x " << geometry.rows);
        auto grid = DrawGrid(geometry);
        WriteNestedRectangles(grid->cellGrid, geometry);
        for (int column = 1; column <= geometry.columns; ++column) {
            // The outermost ring runs from 2 to columns - 2 and from 2 to rows - 2, which leaves
            // one line free at the low edges and two at the high ones: rows 1, 29 and 30 on the
            // small grid.
            for (int row : {1, geometry.rows - 1, geometry.rows}) {
                EXPECT_EQ(grid->At({column, row}), CellEmpty) << Cell{column, row};
            }
        }
        for (int row = 1; row <= geometry.rows; ++row) {
            for (int column : {1, geometry.columns - 1, geometry.columns}) {
                EXPECT_EQ(grid->At({column, row}), CellEmpty) << Cell{column, row};
            }
        }
        // Corners are walls, so not even a diagonal step crosses a ring.
        for (Cell corner : {Cell{2, 2}, Cell{geometry.columns - 2, 2}, Cell{2, geometry.rows - 2},
                            Cell{geometry.columns - 2, geometry.rows - 2}}) {
            EXPECT_EQ(grid->At(corner), CellWall) << corner;
        }
    }
}

// A stand-in for GetRandomNumber that plays back a script and notes the
// bound it was asked for.
std::vector<int> script;
size_t scriptAt = 0;
std::vector<int> bounds;
// Values above n are cut to n, so n itself can come back: a scripted 50 with bound 20 gives 20.
// The script starts over when used up, and an empty one gives 0, which avoids a modulo by zero.
int ScriptedRandom(int n) {
    bounds.push_back(n);
    const int value = script.empty() ? 0 : script[scriptAt++ % script.size()];
    return value > n ? n : value;
}

// Rewinds to the first value and drops the recorded bounds, which would otherwise still hold the
// draws of an earlier run.
void Script(std::vector<int> values) {
    script = std::move(values);
    scriptAt = 0;
    bounds.clear();
}

TEST(RandomWalls, TheColumnIsDrawnFirstAndBothAreCountedFromOne) {
    auto grid = DrawGrid(SmallGeometry);
    // Each pair is a column and a row, and the write adds 1 to both: 3, 7 gives (4, 8) and 49, 29
    // gives the last cell, (50, 30).
    Script({3, 7, 0, 0, 49, 29});
    WriteRandomWalls(grid->cellGrid, SmallGeometry, 3, ScriptedRandom);
    EXPECT_EQ(bounds, (std::vector<int>{50, 30, 50, 30, 50, 30}));
    EXPECT_EQ(grid->At({4, 8}), CellWall);
    EXPECT_EQ(grid->At({1, 1}), CellWall);
    EXPECT_EQ(grid->At({50, 30}), CellWall);
    EXPECT_EQ(CountWalls(*grid), 3);
}

// A draw equal to its bound ends up one past the last cell: 50 becomes column 51. The array
// therefore needs room for index columns + 1 and rows + 1.
TEST(RandomWalls, TheHighestDrawsLandJustRightOfOrBelowTheGrid) {
    struct Case {
        GridGeometry geometry;
        std::vector<int> draws;
        Cell wall;
    };
    const Case cases[] = {
        {SmallGeometry, {50, 30}, {51, 31}},
        {SmallGeometry, {50, 4}, {51, 5}},
        {SmallGeometry, {4, 30}, {5, 31}},
        {BigGeometry, {20, 12}, {21, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wall at " << c.wall);
        auto grid = DrawGrid(c.geometry);
        Script(c.draws);
        WriteRandomWalls(grid->cellGrid, c.geometry, 1, ScriptedRandom);
        EXPECT_EQ(CountWalls(*grid), 0) << "nothing inside the grid changes";
        EXPECT_EQ(grid->At(c.wall), CellWall);
        EXPECT_EQ(CountChangedOutside(*grid), 1);
    }
}

TEST(RandomWalls, ABatchNeverTouchesColumnOrRowZeroNorMoreCellsThanItsDraws) {
    struct Case {
        GridGeometry geometry;
        int count;
    };
    for (const Case& c : {Case{SmallGeometry, 150}, Case{BigGeometry, 25}, Case{BigGeometry, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.geometry.columns << " x " << c.geometry.rows << ", "
                                          << c.count << " draws");
        std::vector<int> values;
        for (int i = 0; i < 2 * c.count; ++i) {
            values.push_back((i * 37 + i / 7) % 51); // repeats, and reaches every bound
        }
        auto grid = DrawGrid(c.geometry);
        Script(values);
        WriteRandomWalls(grid->cellGrid, c.geometry, c.count, ScriptedRandom);
        EXPECT_EQ(static_cast<int>(bounds.size()), 2 * c.count);
        int changed = 0;
        for (int column = 0; column < GridArraySize; ++column) {
            for (int row = 0; row < GridArraySize; ++row) {
                const bool inside = InsideGrid(c.geometry, column, row);
                const int32_t before = inside ? CellEmpty : OutsideMark;
                if (grid->cellGrid[column][row] == before) {
                    continue;
                }
                ++changed;
                EXPECT_EQ(grid->cellGrid[column][row], CellWall);
                EXPECT_GE(column, 1);
                EXPECT_GE(row, 1);
                EXPECT_LE(column, c.geometry.columns + 1);
                EXPECT_LE(row, c.geometry.rows + 1);
            }
        }
        EXPECT_LE(changed, c.count);
        // Each distinct cell drawn is one wall, a repeated one no more.
        std::set<std::pair<int, int>> drawn;
        // Predicts the cells with the same cut as ScriptedRandom. The first two values are 0 and
        // 37; on the small grid 37 is cut to 30, so that wall goes to (1, 31), just below the
        // grid.
        for (int i = 0; i < c.count; ++i) {
            drawn.insert({1 + std::min(values[2 * i], c.geometry.columns),
                          1 + std::min(values[2 * i + 1], c.geometry.rows)});
        }
        EXPECT_EQ(changed, static_cast<int>(drawn.size()));
    }
}

} // namespace
