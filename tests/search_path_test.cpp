// Walking the direction codes back from the finish, numbering the path for
// its drawing, and finding the number the drawing starts from.
#include "search_grid_picture.h"

#include <cstring>

namespace {

// Pairs a cell with the code of the step that led into it: 15 plus three times the step's rows
// plus its columns.
struct CodedCell {
    Cell cell;
    int32_t code;
};

// Writes the codes a search would have left on the way to the finish.
void WriteCodes(TestGrid& grid, std::initializer_list<CodedCell> cells) {
    // Call this after placing the start and the finish: placing writes CellFinish into the
    // finish's cell, and the walk needs a code there for its first move.
    for (const CodedCell& coded : cells) {
        grid.At(coded.cell) = coded.code;
    }
}

int Walk(TestGrid& grid) {
    return WalkBack(grid.cellGrid, grid.pathOrder, grid.finish.column, grid.finish.row,
                    grid.start.column, grid.start.row);
}

TEST(WalkBack, FollowsEveryCodeFromTheFinishAndNumbersTheCellsOnTheWay) {
    // A winding way that uses each of the eight codes once, read from the
    // finish at (10, 10) to the start at (9, 11).
    auto grid = DrawGrid(SmallGeometry);
    PlaceStartAndFinish(*grid, {9, 11}, {10, 10});
    // The next cell is found by subtracting the step. The 14 at (10, 10) means -1 column and leads
    // to (11, 10); the 11 there means -1 column and -1 row and leads to (12, 11).
    const CodedCell way[] = {
        {{10, 10}, 14}, {{11, 10}, 11}, {{12, 11}, 17}, {{13, 10}, 12}, {{13, 11}, 12},
        {{13, 12}, 13}, {{12, 13}, 16}, {{11, 13}, 16}, {{10, 13}, 19}, {{9, 12}, 18},
    };
    for (const CodedCell& coded : way) {
        grid->At(coded.cell) = coded.code;
    }
    CellArray before;
    // The copy takes in the elements outside the grid too, so the later comparison covers the
    // whole array.
    std::memcpy(before, grid->cellGrid, sizeof before);

    EXPECT_EQ(Walk(*grid), 10);
    // The finish is way[0] and gets no number, so a cell's index in the list is also its number.
    // The tenth move lands on the start.
    for (int number = 1; number <= 9; ++number) {
        const Cell cell = way[number].cell;
        EXPECT_EQ(grid->pathOrder[cell.column][cell.row], number) << cell;
    }
    EXPECT_EQ(grid->pathOrder[9][11], 0) << "the start's number is removed";
    EXPECT_EQ(grid->pathOrder[10][10], 0) << "the finish gets no number";
    EXPECT_EQ(std::memcmp(before, grid->cellGrid, sizeof before), 0) << "codes stay as they were";
    EXPECT_EQ(HighestPathNumber(grid->pathOrder, grid->geometry), 9);
}

TEST(WalkBack, AStartThatIsAlsoTheFinishMakesNoMoveAndLosesItsNumber) {
    auto grid = DrawGrid(BigGeometry);
    PlaceStartAndFinish(*grid, {7, 7}, {7, 7});
    // This stands for a number left by an earlier path; it has to go although the walk makes no
    // move.
    grid->pathOrder[7][7] = 5;
    EXPECT_EQ(Walk(*grid), 0);
    EXPECT_EQ(grid->pathOrder[7][7], 0);
}

TEST(WalkBack, StopsOnTheStartsPositionWhateverTheStartHolds) {
    // A wall pattern can overwrite the start's marker, so the walk has to recognise the start by
    // its position.
    for (int32_t startValue : {CellStart, CellWall, CellEmpty}) {
        SCOPED_TRACE(::testing::Message() << "start holding " << startValue);
        auto grid = DrawGrid(SmallGeometry, {
                                                "S..",
                                                "...",
                                                "..F",
                                            });
        WriteCodes(*grid, {{{3, 3}, 19}, {{2, 2}, 19}});
        grid->At(grid->start) = startValue;
        EXPECT_EQ(Walk(*grid), 2);
        EXPECT_EQ(grid->pathOrder[2][2], 1);
        EXPECT_EQ(grid->pathOrder[1][1], 0);
    }
}

TEST(WalkBack, NumbersOfAnEarlierPathOffTheNewOneStay) {
    auto grid = DrawGrid(SmallGeometry, {"S..F"});
    WriteCodes(*grid, {{{4, 1}, 16}, {{3, 1}, 16}, {{2, 1}, 16}});
    grid->pathOrder[10][10] = 2; // a wall pattern kept it from being cleared
    // The walk does not clear old numbers, so afterwards the grid holds two cells numbered 2: the
    // new (2, 1) and the old (10, 10).
    EXPECT_EQ(Walk(*grid), 3);
    EXPECT_EQ(grid->pathOrder[3][1], 1);
    EXPECT_EQ(grid->pathOrder[2][1], 2);
    EXPECT_EQ(grid->pathOrder[10][10], 2);
}

// A grid the search produced always leads back to the start; these are
// grids no search can leave, and the walk must still come to an end.
TEST(WalkBack, EndsOnGridsNoSearchCouldHaveLeft) {
    struct Case {
        const char* what;
        std::initializer_list<CodedCell> codes;
        Cell finish;
    };
    // The first pair would send an unbounded walk round forever: 16 at (5, 5) leads to (4, 5), and
    // 14 there leads back. The 16 at (1, 5) leads to column 0, and the 19 at (1, 1) leads to (0,
    // 0).
    const Case cases[] = {
        {"two cells pointing at each other", {{{5, 5}, 16}, {{4, 5}, 14}}, {5, 5}},
        {"a cell without a code on the way", {{{6, 6}, 19}}, {6, 6}},
        {"a code leading off the arrays", {{{1, 5}, 16}}, {1, 5}},
        {"a code leading up to the drawing counter", {{{1, 1}, 19}}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(SmallGeometry);
        PlaceStartAndFinish(*grid, {20, 20}, c.finish);
        WriteCodes(*grid, c.codes);
        grid->pathOrder[0][0] = 0;
        const int moves = Walk(*grid);
        // A walk that visits no cell twice cannot need more moves than the arrays have elements,
        // so this bound cuts off loops alone.
        EXPECT_LE(moves, GridArraySize * GridArraySize);
        // Element [0][0] holds the drawing counter, so a path number written there would be taken
        // for the highest number.
        EXPECT_EQ(grid->pathOrder[0][0], 0);
        EXPECT_EQ(grid->pathOrder[0][5], 0);
    }
}

TEST(HighestPathNumber, IsTheHighestNumberOnTheGridKeptInTheDrawingCounter) {
    struct Placed {
        Cell cell;
        int32_t number;
    };
    struct Case {
        const char* what;
        GridGeometry geometry;
        std::vector<Placed> numbers;
        int32_t highest;
    };
    // The result is the highest number, not the count of numbered cells: 1, 2 and an old 17 give
    // 17, not 3. Numbers past the geometry are ignored, so (45, 25), valid on the 50 x 30 grid,
    // gives 0 on the 20 x 12 one.
    const Case cases[] = {
        {"no number at all", SmallGeometry, {}, 0},
        {"a path of three", SmallGeometry, {{{3, 3}, 1}, {{2, 3}, 2}, {{1, 2}, 3}}, 3},
        {"an old number above the new path's",
         SmallGeometry,
         {{{3, 3}, 1}, {{2, 3}, 2}, {{40, 20}, 17}},
         17},
        {"the last cell of a small grid", SmallGeometry, {{{50, 30}, 8}}, 8},
        {"the last cell of a big grid", BigGeometry, {{{20, 12}, 8}}, 8},
        {"just right of the grid: not looked at", BigGeometry, {{{21, 5}, 9}, {{2, 2}, 1}}, 1},
        {"just below the grid: not looked at", SmallGeometry, {{{5, 31}, 9}, {{2, 2}, 1}}, 1},
        {"left from the other cell size", BigGeometry, {{{45, 25}, 30}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = DrawGrid(c.geometry);
        std::memset(grid->pathOrder, 0, sizeof grid->pathOrder);
        grid->pathOrder[0][0] = 99; // the counter's last value counts for nothing
        for (const Placed& placed : c.numbers) {
            grid->pathOrder[placed.cell.column][placed.cell.row] = placed.number;
        }
        EXPECT_EQ(HighestPathNumber(grid->pathOrder, c.geometry), c.highest);
        // The result is stored as well as returned, replacing the 99 even when no cell has a
        // number.
        EXPECT_EQ(grid->pathOrder[0][0], c.highest);
    }
}

} // namespace
