// One expansion, the closing and the selection, each on a grid set up by
// hand the way a search in progress would leave it.
#include "search_grid_picture.h"

namespace {

// Every element outside the grid still holds the mark DrawGrid and
// MarkedCosts left there.
void ExpectOutsideUntouched(const TestGrid& grid, const SearchCosts& costs) {
    // The scan covers the whole arrays because the elements past the grid's edge are real memory:
    // a stray write there raises no error of its own and shows only as a lost mark. Each changed
    // element is reported with its position and new value, and the scan goes on past it.
    int changed = 0;
    for (int column = 0; column < GridArraySize; ++column) {
        for (int row = 0; row < GridArraySize; ++row) {
            if (InsideGrid(grid.geometry, column, row)) {
                continue;
            }
            for (const CellArray* array :
                 {&grid.cellGrid, &costs.costG, &costs.costH, &costs.costF}) {
                if ((*array)[column][row] != OutsideMark) {
                    ++changed;
                    ADD_FAILURE() << "element [" << column << "][" << row
                                  << "] outside the grid changed to " << (*array)[column][row];
                }
            }
        }
    }
    EXPECT_EQ(changed, 0);
}

// A cell counts as open when its total is above 0. A cell never opened holds 0 and drops out, and
// so does a closed one, so the count relies on CostClosed not being positive.
int CountOpenCells(const SearchCosts& costs, GridGeometry geometry) {
    int open = 0;
    for (int column = 1; column <= geometry.columns; ++column) {
        for (int row = 1; row <= geometry.rows; ++row) {
            open += costs.costF[column][row] > 0 ? 1 : 0;
        }
    }
    return open;
}

// Sets a cell's costs as an earlier expansion would have left them.
void SetOpen(SearchCosts& costs, Cell cell, int32_t costG, Cell finish) {
    // The grid is left alone, so a test that needs a direction code at this cell writes it
    // separately. With a costG of 0 on the finish itself the total would be 0, which reads as not
    // open.
    costs.costG[cell.column][cell.row] = costG;
    costs.costH[cell.column][cell.row] = Estimate(cell, finish);
    costs.costF[cell.column][cell.row] = costG + Estimate(cell, finish);
}

TEST(Estimate, CountsTenForEveryColumnAndEveryRowStillToGo) {
    struct Case {
        Cell cell;
        Cell finish;
        int32_t estimate;
    };
    // Each expected value is ten times the columns plus rows between the two cells: (50, 30) to
    // (1, 1) is 49 + 29 = 78, so 780. The diagonal neighbour (6, 6) of (5, 5) is estimated at 20
    // although the step costs 14, so the estimate can exceed the true cost and a search led by it
    // need not find the cheapest path.
    const Case cases[] = {
        {{4, 3}, {4, 3}, 0},     {{1, 1}, {4, 3}, 50},    {{6, 5}, {5, 5}, 10},
        {{5, 5}, {6, 6}, 20},    {{7, 2}, {2, 7}, 100},   {{50, 30}, {1, 1}, 780},
        {{1, 30}, {50, 1}, 780}, {{20, 12}, {1, 1}, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Estimate(c.cell, c.finish), c.estimate) << c.cell << " to " << c.finish;
    }
}

TEST(SearchStart, TheStartIsOpenWithItsEstimateAsItsTotal) {
    auto costs = MarkedCosts(SmallGeometry);
    // Nothing has been spent at the start, so the total is the estimate alone: 7 columns and 16
    // rows to go give 230. Being above 0, that total is what makes the cell count as open.
    OpenStart(*costs, {3, 4}, {10, 20});
    EXPECT_EQ(costs->costG[3][4], 0);
    EXPECT_EQ(costs->costH[3][4], 230);
    EXPECT_EQ(costs->costF[3][4], 230);
}

TEST(SearchStart, ClearingCostsForgetsEveryCellOfTheLastSearch) {
    for (GridGeometry geometry : {SmallGeometry, BigGeometry}) {
        auto costs = MarkedCosts(geometry);
        for (int column = 1; column <= geometry.columns; ++column) {
            for (int row = 1; row <= geometry.rows; ++row) {
                costs->costG[column][row] = 40;
                costs->costH[column][row] = 30;
                // Closed and open cells alternate like a checkerboard, so a clearing that skipped
                // either kind would leave something behind.
                costs->costF[column][row] = (column + row) % 2 == 0 ? CostClosed : 70;
            }
        }
        ClearCosts(*costs, geometry);
        // A leftover positive total could be selected by the next search, and a leftover
        // CostClosed would keep its cell from being opened.
        EXPECT_EQ(CountOpenCells(*costs, geometry), 0);
        for (int column = 1; column <= geometry.columns; ++column) {
            for (int row = 1; row <= geometry.rows; ++row) {
                ASSERT_EQ(costs->costG[column][row], 0) << Cell{column, row};
                ASSERT_EQ(costs->costH[column][row], 0) << Cell{column, row};
                ASSERT_EQ(costs->costF[column][row], 0) << Cell{column, row};
            }
        }
    }
}

// Both pointers are empty until Draw has run, so a test calls it before anything else. Draw
// replaces the grid and the costs together, which lets a loop start each case afresh.
class Expansion : public ::testing::Test {
  protected:
    void Draw(GridGeometry geometry, std::initializer_list<std::string_view> rows = {}) {
        grid = DrawGrid(geometry, rows);
        costs = MarkedCosts(geometry);
    }
    // The finish is read from the grid at the time of the call, so it must be set before expanding
    // or the estimates will aim at the wrong cell.
    void Expand(Cell current) {
        ExpandCell(grid->cellGrid, *costs, grid->geometry, current, grid->finish);
    }
    int32_t G(Cell cell) const { return costs->costG[cell.column][cell.row]; }
    int32_t H(Cell cell) const { return costs->costH[cell.column][cell.row]; }
    int32_t F(Cell cell) const { return costs->costF[cell.column][cell.row]; }
    // Reads the same array that holds walls and markers: when a cell is costed, its direction code
    // replaces what it held.
    int32_t Code(Cell cell) const { return grid->cellGrid[cell.column][cell.row]; }

    std::unique_ptr<TestGrid> grid;
    std::unique_ptr<SearchCosts> costs;
};

TEST_F(Expansion, TheStartOnAnOpenGridCostsAllEightNeighbours) {
    Draw(SmallGeometry);
    PlaceStartAndFinish(*grid, {5, 5}, {9, 7});
    OpenStart(*costs, grid->start, grid->finish);
    Expand(grid->start);
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) {
                continue;
            }
            const Cell neighbour{5 + dc, 5 + dr};
            SCOPED_TRACE(::testing::Message() << "neighbour " << neighbour);
            // For the neighbour (6, 4), dc is 1 and dr is -1: the step costs 14, the estimate to
            // (9, 7) is 60, the total is 74 and the code is 15 - 3 + 1 = 13.
            const int32_t step = (dc == 0 || dr == 0) ? 10 : 14;
            EXPECT_EQ(G(neighbour), step);
            EXPECT_EQ(H(neighbour), Estimate(neighbour, grid->finish));
            EXPECT_EQ(F(neighbour), step + Estimate(neighbour, grid->finish));
            EXPECT_EQ(Code(neighbour), 15 + 3 * dr + dc);
        }
    }
    EXPECT_EQ(Code(grid->start), CellStart) << "the start never gets a code";
    EXPECT_EQ(CountOpenCells(*costs, grid->geometry), 9) << "the start stays open until closed";
}

TEST_F(Expansion, EachNeighbourGetsTheCodeOfItsOwnStep) {
    // Reading a cell's code back as a step must lead to the cell expanded.
    Draw(BigGeometry);
    PlaceStartAndFinish(*grid, {10, 6}, {1, 1});
    // OpenStart is not needed here: MarkedCosts already left the start's cost so far at 0, and
    // only codes are compared.
    Expand(grid->start);
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) {
                continue;
            }
            // A code stores the step from the expanded cell to the neighbour, so going back means
            // subtracting it. The neighbour (9, 7) gets 15 + 3 - 1 = 17, which reads as -1 column
            // and +1 row; taking that from (9, 7) returns to (10, 6).
            const int32_t code = Code({10 + dc, 6 + dr});
            EXPECT_EQ(StepColumns(code), dc) << "code " << code;
            EXPECT_EQ(StepRows(code), dr) << "code " << code;
        }
    }
}

TEST_F(Expansion, WallsAndClosedCellsAreSkippedAndAnythingElseIsOverwritten) {
    Draw(SmallGeometry, {
                            ".....",
                            ".#...",
                            "..SF.",
                            ".....",
                        });
    const Cell wall{2, 2}, closed{2, 3}, oldCode{2, 4}, notOpened{3, 4};
    costs->costG[closed.column][closed.row] = 200; // far above: closing still wins
    // The total alone marks the cell as closed. Were it merely open, 200 would lie beyond the
    // start's 0 plus 14 and the cell would be costed again.
    costs->costF[closed.column][closed.row] = CostClosed;
    grid->cellGrid[closed.column][closed.row] = 13;
    // An old code does not protect a cell whose total is 0: it is treated as not yet opened. A new
    // search can therefore run over the codes of the last one, provided the costs were cleared.
    grid->cellGrid[oldCode.column][oldCode.row] = 11; // left from an earlier pass
    OpenStart(*costs, grid->start, grid->finish);
    Expand(grid->start);

    EXPECT_EQ(Code(wall), CellWall);
    EXPECT_EQ(F(wall), 0) << "a wall is never opened";
    EXPECT_EQ(F(closed), CostClosed) << "a closed cell is never opened again";
    EXPECT_EQ(G(closed), 200);
    EXPECT_EQ(Code(closed), 13);
    EXPECT_EQ(Code(oldCode), 17);
    EXPECT_EQ(G(oldCode), 14);
    EXPECT_EQ(Code(notOpened), 18);
    // The CellFinish marker is overwritten here, so from now on the finish has to be recognised by
    // its stored position.
    EXPECT_EQ(Code(grid->finish), 16) << "the finish is costed like any cell";
    EXPECT_EQ(G(grid->finish), 10);
    EXPECT_EQ(H(grid->finish), 0);
    EXPECT_EQ(F(grid->finish), 10);
}

TEST_F(Expansion, ADiagonalStepPassesBetweenTwoWallsTouchingAtACorner) {
    Draw(SmallGeometry, {
                            "S#.",
                            "#..",
                            "..F",
                        });
    OpenStart(*costs, grid->start, grid->finish);
    Expand(grid->start);
    // The walls at (2, 1) and (1, 2), between which the diagonal passes, do not block it; the step
    // of one column and one row gives 15 + 3 + 1 = 19.
    EXPECT_EQ(Code({2, 2}), 19);
    EXPECT_EQ(G({2, 2}), 14);
    EXPECT_EQ(CountOpenCells(*costs, grid->geometry), 2) << "the start and (2, 2)";
}

TEST_F(Expansion, ACellInACornerHasThreeNeighboursAndOneOnAnEdgeFive) {
    struct Case {
        GridGeometry geometry;
        Cell current;
        int neighbours;
    };
    // At (1, 1) five of the eight neighbours fall on column 0 or row 0, which leaves 3; at (25, 1)
    // only the three on row 0 fall away, which leaves 5. Both grids end inside the arrays, so the
    // limit must come from the geometry and not from the array size.
    const Case cases[] = {
        {SmallGeometry, {1, 1}, 3},   {SmallGeometry, {50, 1}, 3},  {SmallGeometry, {1, 30}, 3},
        {SmallGeometry, {50, 30}, 3}, {SmallGeometry, {25, 1}, 5},  {SmallGeometry, {1, 15}, 5},
        {SmallGeometry, {50, 15}, 5}, {SmallGeometry, {25, 30}, 5}, {BigGeometry, {20, 12}, 3},
        {BigGeometry, {1, 12}, 3},    {BigGeometry, {20, 6}, 5},    {BigGeometry, {10, 12}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.geometry.columns << " x " << c.geometry.rows
                                          << " grid, expanding " << c.current);
        Draw(c.geometry);
        PlaceStartAndFinish(*grid, c.current, {c.geometry.columns / 2, c.geometry.rows / 2});
        OpenStart(*costs, grid->start, grid->finish);
        Expand(c.current);
        // Expanding leaves the current cell open, so it is closed first to keep it out of the
        // count.
        CloseCell(*costs, c.current);
        EXPECT_EQ(CountOpenCells(*costs, c.geometry), c.neighbours);
        // The marks read as a positive total with a high cost so far, so an expansion that strayed
        // over the edge would cost those elements again and overwrite them.
        ExpectOutsideUntouched(*grid, *costs);
    }
}

// The current cell (5, 5) has a cost so far of 20; an open neighbour is
// costed again only when its cost so far is more than 14 above that, for a
// straight neighbour as much as for a diagonal one.
TEST_F(Expansion, AnOpenNeighbourIsCostedAgainOnlyBeyondTheUpdateBound) {
    struct Case {
        const char* what;
        Cell neighbour;
        int32_t oldG;
        int32_t newG;
        int32_t newCode;
    };
    // From (5, 5) the code 13 would belong to (6, 4), which no case uses, so a neighbour still
    // holding 13 was not given a new code.
    constexpr int32_t OldCode = 13;
    // The bound is 20 + 14 = 34 and the old cost must exceed it. At 31 a straight step would bring
    // 30, yet the cell is kept; at 35 it comes down to 30, or to 34 by a diagonal step. Comparing
    // with the real step cost instead would fail the straight cases at 31 and 34.
    const Case cases[] = {
        {"straight, 11 above: a step of 10 would be cheaper, kept", {6, 5}, 31, 31, OldCode},
        {"straight, exactly 14 above, kept", {6, 5}, 34, 34, OldCode},
        {"diagonal, exactly 14 above, kept", {6, 6}, 34, 34, OldCode},
        {"straight, 15 above, costed again", {6, 5}, 35, 30, 16},
        {"diagonal, 15 above, costed again", {6, 6}, 35, 34, 19},
        {"straight upwards, far above, costed again", {5, 4}, 90, 30, 12},
        {"diagonal down-left, far above, costed again", {4, 6}, 90, 34, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Draw(SmallGeometry);
        grid->finish = {12, 9};
        const Cell current{5, 5};
        SetOpen(*costs, current, 20, grid->finish);
        SetOpen(*costs, c.neighbour, c.oldG, grid->finish);
        grid->cellGrid[c.neighbour.column][c.neighbour.row] = OldCode;
        Expand(current);
        EXPECT_EQ(G(c.neighbour), c.newG);
        EXPECT_EQ(H(c.neighbour), Estimate(c.neighbour, grid->finish));
        // The total must follow the cost so far, or selection would go by the old cost. A kept
        // cell meets this too, since SetOpen gave it the same sum.
        EXPECT_EQ(F(c.neighbour), c.newG + Estimate(c.neighbour, grid->finish));
        EXPECT_EQ(Code(c.neighbour), c.newCode);
    }
}

TEST(Closing, TheCurrentCellLeavesTheOpenCellsForGood) {
    auto costs = MarkedCosts(SmallGeometry);
    const Cell cell{8, 3};
    // The total is 24 + 90 = 114 and no other cell is open, so closing this one leaves the
    // selection nothing to find.
    SetOpen(*costs, cell, 24, {1, 1});
    CloseCell(*costs, cell);
    EXPECT_EQ(costs->costF[8][3], CostClosed);
    Cell next{0, 0};
    EXPECT_FALSE(SelectNextCell(*costs, SmallGeometry, next));
}

// These tests set costF alone and leave costG and costH at 0 inside the grid, so the choice has to
// follow from the totals and the positions of the cells.
class Selection : public ::testing::Test {
  protected:
    void SetTotal(Cell cell, int32_t total) { costs->costF[cell.column][cell.row] = total; }
    bool Select(Cell& next) const { return SelectNextCell(*costs, geometry, next); }

    GridGeometry geometry = SmallGeometry;
    std::unique_ptr<SearchCosts> costs = MarkedCosts(SmallGeometry);
};

TEST_F(Selection, NoOpenCellMeansNoPathAndLeavesTheCurrentCellAlone) {
    SetTotal({3, 3}, CostClosed);
    SetTotal({4, 4}, CostClosed);
    Cell next{3, 3};
    EXPECT_FALSE(Select(next));
    EXPECT_EQ(next, (Cell{3, 3}));
}

TEST_F(Selection, TheLowestTotalWinsWhereverItLies) {
    SetTotal({1, 1}, 21);
    SetTotal({2, 1}, CostClosed);
    SetTotal({25, 15}, 22);
    // The winner lies in the last column and row, so taking the first open cell would wrongly give
    // (1, 1). The closed cell must be passed over before totals are compared, since CostClosed is
    // not positive and would otherwise be the lowest.
    SetTotal({50, 30}, 20);
    Cell next{0, 0};
    ASSERT_TRUE(Select(next));
    EXPECT_EQ(next, (Cell{50, 30}));
}

TEST_F(Selection, TiesGoToTheLowerColumnThenTheLowerRow) {
    struct Placed {
        Cell cell;
        int32_t total;
    };
    struct Case {
        const char* what;
        std::vector<Placed> open;
        Cell selected;
    };
    // This order decides which of several equally good cells a search expands first, and so which
    // path it leaves. In the third case (2, 2) beats (1, 1) by 40 to 41, and (9, 9), which only
    // equals it, must not replace it.
    const Case cases[] = {
        {"lower column wins over lower row", {{{3, 2}, 40}, {{2, 9}, 40}}, {2, 9}},
        {"within a column the lower row", {{{2, 9}, 40}, {{2, 8}, 40}, {{3, 1}, 40}}, {2, 8}},
        {"a tie does not beat a lower total", {{{1, 1}, 41}, {{2, 2}, 40}, {{9, 9}, 40}}, {2, 2}},
        {"the last cell of the grid alone", {{{50, 30}, 40}}, {50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without fresh costs the totals of the previous case would compete with these.
        costs = MarkedCosts(geometry);
        for (const Placed& placed : c.open) {
            SetTotal(placed.cell, placed.total);
        }
        Cell next{0, 0};
        ASSERT_TRUE(Select(next));
        EXPECT_EQ(next, c.selected);
    }
}

TEST_F(Selection, TotalsOfTenThousandAndMoreAreSelectedToo) {
    struct Placed {
        Cell cell;
        int32_t total;
    };
    struct Case {
        std::vector<Placed> open;
        Cell selected;
    };
    // A minimum that began at a fixed ceiling of 10000 would find nothing in the first case. The
    // mark 7777 outside the grid is lower than every total here but 2000000000's rivals need no
    // such check: that value still fits int32_t, whose maximum is 2147483647.
    const Case cases[] = {
        {{{{7, 7}, 10000}}, {7, 7}},
        {{{{3, 3}, 10001}, {{4, 4}, 25000}}, {3, 3}},
        {{{{1, 1}, 10000}, {{9, 9}, 9999}}, {9, 9}},
        {{{{1, 1}, 10000}, {{1, 2}, 10000}}, {1, 1}},
        {{{{30, 20}, 2000000000}}, {30, 20}},
    };
    for (const Case& c : cases) {
        costs = MarkedCosts(geometry);
        for (const Placed& placed : c.open) {
            SetTotal(placed.cell, placed.total);
        }
        Cell next{0, 0};
        ASSERT_TRUE(Select(next)) << "expected " << c.selected;
        EXPECT_EQ(next, c.selected);
    }
}

TEST_F(Selection, OnlyCellsOfTheGridAreLookedAt) {
    // The arrays have the same size for both grids, so on the 20 x 12 grid column 21 and row 13
    // are valid elements that must still be ignored.
    for (GridGeometry size : {SmallGeometry, BigGeometry}) {
        geometry = size;
        costs = MarkedCosts(size);
        // Lower than any total inside, just past each edge of the grid.
        costs->costF[size.columns + 1][1] = 1;
        costs->costF[1][size.rows + 1] = 1;
        costs->costF[0][1] = 1;
        costs->costF[1][0] = 1;
        costs->costF[0][0] = 1;
        // This is the only open cell inside, with 90 against the 1s outside. It lies in the last
        // column and row, so a scan ending one short would find nothing.
        SetTotal({size.columns, size.rows}, 90);
        Cell next{0, 0};
        ASSERT_TRUE(Select(next));
        EXPECT_EQ(next, (Cell{size.columns, size.rows}));
    }
}

} // namespace
