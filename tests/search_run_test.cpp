// Whole searches, run step by step as the search loop runs them, on grids
// drawn as pictures, grown from the wall patterns, or strewn with walls.
#include "search/wall_patterns.h"
#include "search_grid_picture.h"

#include <cstdlib>
#include <deque>

namespace {

int32_t StepCost(int32_t code) {
    return StepColumns(code) != 0 && StepRows(code) != 0 ? DiagonalStepCost : StraightStepCost;
}

// Follows the codes from the finish as the walk-back will, checking that
// each step lands on a free grid cell beside the last and that the steps
// add up to the finish's cost so far.
void ExpectPathBackToStart(const TestGrid& grid, const SearchOutcome& outcome) {
    Cell at = grid.finish;
    int32_t cost = 0;
    for (int moves = 0; !(at == grid.start); ++moves) {
        ASSERT_LT(moves, grid.geometry.columns * grid.geometry.rows) << Picture(grid);
        const int32_t code = grid.cellGrid[at.column][at.row];
        ASSERT_TRUE(code >= DirectionCodeMin && code <= DirectionCodeMax && code != 15)
            << "no code at " << at << "\n"
            << Picture(grid);
        cost += StepCost(code);
        at = {at.column - StepColumns(code), at.row - StepRows(code)};
        ASSERT_TRUE(InsideGrid(grid.geometry, at.column, at.row)) << at;
        if (!(at == grid.start)) {
            ASSERT_NE(grid.cellGrid[at.column][at.row], CellWall) << at;
        }
    }
    EXPECT_EQ(cost, outcome.CostSoFar(grid.finish));
}

// Whether any route of steps to the eight neighbours over cells that are
// no walls joins the start to the finish.
bool Reachable(const TestGrid& grid) {
    static bool seen[GridArraySize][GridArraySize];
    for (auto& column : seen) {
        for (bool& cell : column) {
            cell = false;
        }
    }
    std::deque<Cell> queue{grid.start};
    seen[grid.start.column][grid.start.row] = true;
    while (!queue.empty()) {
        const Cell at = queue.front();
        queue.pop_front();
        if (at == grid.finish) {
            return true;
        }
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const Cell next{at.column + dc, at.row + dr};
                if (!InsideGrid(grid.geometry, next.column, next.row) ||
                    seen[next.column][next.row] ||
                    grid.cellGrid[next.column][next.row] == CellWall) {
                    continue;
                }
                seen[next.column][next.row] = true;
                queue.push_back(next);
            }
        }
    }
    return false;
}

TEST(Search, AFinishBesideTheStartIsReachedAfterOneExpansion) {
    struct Case {
        Cell finish;
        int32_t total;
        int32_t code;
    };
    const Case cases[] = {
        {{6, 5}, 10, 16}, {{5, 4}, 10, 12}, {{6, 6}, 14, 19}, {{4, 4}, 14, 11}, {{4, 6}, 14, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "finish at " << c.finish);
        auto grid = DrawGrid(SmallGeometry);
        PlaceStartAndFinish(*grid, {5, 5}, c.finish);
        const SearchOutcome outcome = RunSearch(*grid);
        ASSERT_TRUE(outcome.pathFound);
        EXPECT_EQ(outcome.expansions, 1);
        EXPECT_EQ(outcome.selected, std::vector<Cell>{c.finish});
        EXPECT_EQ(outcome.CostSoFar(c.finish), c.total);
        EXPECT_EQ(outcome.Total(c.finish), c.total);
        EXPECT_EQ(grid->At(c.finish), c.code);

        EXPECT_EQ(WalkBack(grid->cellGrid, grid->pathOrder, c.finish.column, c.finish.row, 5, 5),
                  1);
        EXPECT_TRUE(NumberedPath(*grid).empty()) << "no cell between the start and the finish";
        EXPECT_EQ(HighestPathNumber(grid->pathOrder, grid->geometry), 0);
    }
}

// Around the wall at (2, 2) the search takes (1, 2) first, then a diagonal
// step, and arrives with a cost of 44 though the way over (2, 1) and (3, 2)
// costs 38: the estimate pays for heading straight at the finish.
TEST(Search, AroundOneWallTheLowerColumnIsTriedFirst) {
    for (GridGeometry geometry : {SmallGeometry, BigGeometry}) {
        SCOPED_TRACE(::testing::Message() << geometry.columns << " x " << geometry.rows);
        auto grid = DrawGrid(geometry, {
                                           "S...",
                                           ".#..",
                                           "...F",
                                       });
        {
            // The first pass alone: a tie at 50, won by the lower column.
            auto search = std::make_unique<Search>();
            MarkCosts(search->costs, geometry);
            auto firstPass = DrawGrid(geometry, {"S...", ".#..", "...F"});
            ASSERT_EQ(BeginSearch(*search, geometry, firstPass->start, firstPass->finish),
                      PassRunning);
            ASSERT_EQ(SearchPass(*search, firstPass->cellGrid), PassRunning);
            EXPECT_EQ(search->costs.costF[1][2], 50);
            EXPECT_EQ(search->costs.costF[2][1], 50);
            EXPECT_EQ(search->current, (Cell{1, 2}));
        }

        const SearchOutcome outcome = RunSearch(*grid);
        ASSERT_TRUE(outcome.pathFound);
        const std::vector<Cell> selected{{1, 2}, {2, 3}, {3, 3}, {4, 3}};
        EXPECT_EQ(outcome.selected, selected);
        EXPECT_EQ(outcome.Total({2, 3}), CostClosed);
        EXPECT_EQ(outcome.Total({4, 3}), 44);
        EXPECT_EQ(outcome.CostSoFar({4, 3}), 44);
        EXPECT_EQ(grid->At({1, 2}), 18);
        EXPECT_EQ(grid->At({2, 3}), 19);
        EXPECT_EQ(grid->At({3, 3}), 16);
        EXPECT_EQ(grid->At({4, 3}), 16);
        ExpectPathBackToStart(*grid, outcome);

        EXPECT_EQ(WalkBack(grid->cellGrid, grid->pathOrder, 4, 3, 1, 1), 4);
        const std::vector<Cell> path{{1, 2}, {2, 3}, {3, 3}};
        EXPECT_EQ(NumberedPath(*grid), path) << Picture(*grid);
        EXPECT_EQ(grid->pathOrder[3][3], 1) << "1 beside the finish";
        EXPECT_EQ(grid->pathOrder[1][2], 3) << "the highest beside the start";
        EXPECT_EQ(grid->pathOrder[1][1], 0);
        EXPECT_EQ(grid->pathOrder[4][3], 0);
        EXPECT_EQ(HighestPathNumber(grid->pathOrder, geometry), 3);
    }
}

TEST(Search, TheWayLeadsDiagonallyBetweenTwoWallsMeetingAtACorner) {
    auto grid = DrawGrid(SmallGeometry, {
                                            "S#.",
                                            "#..",
                                            "..F",
                                        });
    const SearchOutcome outcome = RunSearch(*grid);
    ASSERT_TRUE(outcome.pathFound);
    const std::vector<Cell> selected{{2, 2}, {3, 3}};
    EXPECT_EQ(outcome.selected, selected);
    EXPECT_EQ(outcome.CostSoFar({3, 3}), 28);
    EXPECT_EQ(grid->At({2, 2}), 19);
    EXPECT_EQ(grid->At({3, 3}), 19);
}

TEST(Search, AStartBoxedInEndsWithNoPathAfterTheFirstExpansion) {
    struct Case {
        const char* what;
        GridGeometry geometry;
        std::initializer_list<std::string_view> picture;
    };
    const Case cases[] = {
        {"eight walls around", SmallGeometry, {"......", ".###..", ".#S#..", ".###.F"}},
        {"a corner and three walls", SmallGeometry, {"S#...", "##...", "....F"}},
        {"on the top edge of a big grid", BigGeometry, {"#S#..", "###..", "....F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry, c.picture);
        const SearchOutcome outcome = RunSearch(*grid);
        EXPECT_FALSE(outcome.pathFound);
        EXPECT_EQ(outcome.expansions, 1);
        EXPECT_TRUE(outcome.selected.empty());
        EXPECT_EQ(grid->At(grid->finish), CellFinish) << "the finish was never reached";
    }
}

TEST(Search, AWalledInFinishIsSoughtUntilNoCellIsOpen) {
    auto grid = DrawGrid(BigGeometry, {
                                          "S.......",
                                          "........",
                                          ".....###",
                                          ".....#F#",
                                          ".....###",
                                      });
    const SearchOutcome outcome = RunSearch(*grid);
    EXPECT_FALSE(outcome.pathFound);
    // Every cell but the walls and the finish was expanded once.
    EXPECT_EQ(outcome.expansions, 20 * 12 - 9);
}

TEST(Search, AWallPatternOverTheStartStillLetsTheSearchLeaveFromIt) {
    auto grid = DrawGrid(SmallGeometry, {
                                            ".....",
                                            ".S.#.",
                                            "...#F",
                                        });
    grid->At(grid->start) = CellWall;
    const SearchOutcome outcome = RunSearch(*grid);
    ASSERT_TRUE(outcome.pathFound);
    EXPECT_EQ(grid->At(grid->start), CellWall);
    ExpectPathBackToStart(*grid, outcome);
    EXPECT_GT(WalkBack(grid->cellGrid, grid->pathOrder, grid->finish.column, grid->finish.row,
                       grid->start.column, grid->start.row),
              1);
    EXPECT_EQ(grid->pathOrder[2][2], 0);
}

TEST(Search, AWallPatternOverTheFinishLeavesNoPath) {
    auto grid = DrawGrid(SmallGeometry, {"S...F"});
    grid->At(grid->finish) = CellWall;
    EXPECT_FALSE(RunSearch(*grid).pathFound);
}

// The serpentine leaves one winding corridor; its far end is a dead end
// below the last corridor row.
TEST(Search, TheSerpentineCorridorLeadsFromTheTopLeftToItsFarEnd) {
    struct Case {
        GridGeometry geometry;
        Cell corridorEnd;
    };
    for (const Case& c : {Case{SmallGeometry, {50, 30}}, Case{BigGeometry, {1, 12}}}) {
        SCOPED_TRACE(::testing::Message() << c.geometry.columns << " x " << c.geometry.rows);
        auto grid = DrawGrid(c.geometry);
        WriteSerpentine(grid->cellGrid, c.geometry);
        PlaceStartAndFinish(*grid, {1, 1}, c.corridorEnd);
        const SearchOutcome outcome = RunSearch(*grid);
        ASSERT_TRUE(outcome.pathFound);
        ExpectPathBackToStart(*grid, outcome);

        const int moves = WalkBack(grid->cellGrid, grid->pathOrder, c.corridorEnd.column,
                                   c.corridorEnd.row, 1, 1);
        const std::vector<Cell> path = NumberedPath(*grid);
        EXPECT_EQ(static_cast<int>(path.size()), moves - 1);
        // The corridor visits every odd row, all of them nearly end to end.
        EXPECT_GT(moves, (c.geometry.rows / 2) * (c.geometry.columns - 2));
        EXPECT_EQ(HighestPathNumber(grid->pathOrder, c.geometry), moves - 1);
    }
}

TEST(Search, NoWayCrossesARingOfTheNestedRectangles) {
    struct Case {
        GridGeometry geometry;
        Cell start;
        Cell finish;
        bool pathFound;
    };
    const Case cases[] = {
        {SmallGeometry, {1, 1}, {15, 15}, false}, {SmallGeometry, {1, 1}, {3, 3}, false},
        {SmallGeometry, {3, 10}, {5, 10}, false}, {SmallGeometry, {25, 27}, {25, 29}, false},
        {BigGeometry, {1, 1}, {3, 3}, false},     {BigGeometry, {5, 5}, {17, 9}, false},
        {SmallGeometry, {1, 1}, {50, 30}, true},  {SmallGeometry, {3, 3}, {47, 27}, true},
        {BigGeometry, {3, 3}, {17, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.geometry.columns << " x " << c.geometry.rows << ", "
                                          << c.start << " to " << c.finish);
        auto grid = DrawGrid(c.geometry);
        WriteNestedRectangles(grid->cellGrid, c.geometry);
        ASSERT_NE(grid->At(c.start), CellWall);
        ASSERT_NE(grid->At(c.finish), CellWall);
        PlaceStartAndFinish(*grid, c.start, c.finish);
        const SearchOutcome outcome = RunSearch(*grid);
        EXPECT_EQ(outcome.pathFound, c.pathFound);
        if (outcome.pathFound) {
            ExpectPathBackToStart(*grid, outcome);
        }
    }
}

// No cell of the 50 x 30 grid can reach a total of 10000 (a route one cell
// wide fills at most about half the grid, some 7,700 in cost), so the long
// maze is laid on a grid of 99 columns, as far as the arrays reach.
TEST(Search, AMazeLongEnoughForTotalsAboveTenThousandIsStillSolved) {
    const GridGeometry wide{99, 41};
    auto grid = DrawGrid(wide);
    WriteSerpentine(grid->cellGrid, wide);
    PlaceStartAndFinish(*grid, {1, 1}, {99, 41});
    const SearchOutcome outcome = RunSearch(*grid);
    ASSERT_TRUE(outcome.pathFound);
    EXPECT_GT(outcome.Total(grid->finish), 10000);
    ExpectPathBackToStart(*grid, outcome);
    const int moves = WalkBack(grid->cellGrid, grid->pathOrder, 99, 41, 1, 1);
    EXPECT_GT(moves, 1000);
    EXPECT_EQ(HighestPathNumber(grid->pathOrder, wide), moves - 1);
}

uint32_t nextRandom = 1;
// A fixed sequence, so that every run strews the same walls.
int FixedRandom(int n) {
    nextRandom = nextRandom * 1103515245u + 12345u;
    return static_cast<int>((nextRandom >> 8) % static_cast<uint32_t>(n + 1));
}

// The search finds a path exactly when one exists, and the path it leaves
// costs what the finish's cost so far says.
TEST(Search, OnStrewnWallsAPathIsFoundExactlyWhenOneExists) {
    nextRandom = 20240601u;
    int found = 0, notFound = 0;
    for (int round = 0; round < 200; ++round) {
        const GridGeometry geometry = round % 2 == 0 ? SmallGeometry : BigGeometry;
        auto grid = DrawGrid(geometry);
        const int batches = 1 + round % 6;
        WriteRandomWalls(grid->cellGrid, geometry, batches * (round % 2 == 0 ? 150 : 25),
                         FixedRandom);
        const Cell start{1 + FixedRandom(geometry.columns - 1), 1 + FixedRandom(geometry.rows - 1)};
        const Cell finish{1 + FixedRandom(geometry.columns - 1),
                          1 + FixedRandom(geometry.rows - 1)};
        if (start == finish) {
            continue;
        }
        PlaceStartAndFinish(*grid, start, finish);
        SCOPED_TRACE(::testing::Message()
                     << "round " << round << ", " << start << " to " << finish << "\n"
                     << Picture(*grid));
        const bool exists = Reachable(*grid);
        const SearchOutcome outcome = RunSearch(*grid);
        ASSERT_EQ(outcome.pathFound, exists);
        if (outcome.pathFound) {
            ++found;
            ExpectPathBackToStart(*grid, outcome);
        } else {
            ++notFound;
        }
    }
    // Both endings must have been tried for the comparison to mean anything.
    EXPECT_GT(found, 0);
    EXPECT_GT(notFound, 0);
}

} // namespace
