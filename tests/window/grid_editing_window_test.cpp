// Editing the grid in a real window, step by step as a user would, with
// every cell read back from the screen after each step: walls dragged with
// the left button, the start and the finish placed with their tools, the
// wall patterns of keys 2 and 3, the delete-walls button, the right button,
// big cells, the grid lines switched off, and the way back to the title.
#include "wall_pattern_looks.h"
#include "window_fixture.h"

namespace {

using GridEditingWindowTest = WindowTest;

void RemoveWalls(CellMap& map) {
    for (char& look : map.looks) {
        if (look == Look::Wall) {
            look = Look::Empty;
        }
    }
}

std::vector<Cell> CellsFrom(Cell from, Cell to) {
    std::vector<Cell> cells;
    const int dc = (to.first > from.first) - (to.first < from.first);
    const int dr = (to.second > from.second) - (to.second < from.second);
    for (Cell cell = from;; cell = {cell.first + dc, cell.second + dr}) {
        cells.push_back(cell);
        if (cell == to) {
            return cells;
        }
    }
}

TEST_F(GridEditingWindowTest, EveryCellShowsWhatItsEditCallsFor) {
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    const CellSize small = CellSize::Small;
    CellMap expected = CellMap::Filled(small, Look::Empty);
    ASSERT_TRUE(WaitForCells(expected)) << "on opening the grid screen";

    // One drag along row 5 and on down column 12.
    std::vector<Cell> dragged = CellsFrom({3, 5}, {12, 5});
    for (const Cell& cell : CellsFrom({12, 6}, {12, 9})) {
        dragged.push_back(cell);
    }
    DragWalls(small, dragged);
    for (const auto& [column, row] : dragged) {
        expected.Set(column, row, Look::Wall);
    }
    ASSERT_TRUE(WaitForCells(expected)) << "after dragging walls";

    PlaceStart(small, {2, 3});
    expected.Set(2, 3, Look::Start);
    PlaceFinish(small, {40, 20});
    expected.Set(40, 20, Look::Finish);
    ASSERT_TRUE(WaitForCells(expected)) << "after placing the start and the finish";

    // The pattern writes over the finish in row 20; its wall hides the marker.
    session.TapKey("2");
    AddWalls(expected, SerpentineWall);
    ASSERT_TRUE(WaitForCells(expected)) << "after key 2";

    // Every wall goes; the covered finish shows its marker again.
    ClickButton(DeleteWallsButton);
    RemoveWalls(expected);
    expected.Set(40, 20, Look::Finish);
    ASSERT_TRUE(WaitForCells(expected)) << "after the delete-walls button";

    // Rings cover both the start (2, 3) and the finish (40, 20).
    session.TapKey("3");
    AddWalls(expected, RingWall);
    ASSERT_TRUE(WaitForCells(expected)) << "after key 3";

    session.RightClick(CellCentreX(small, 2), CellCentreY(small, 2));
    expected.Set(2, 2, Look::Empty);
    ASSERT_TRUE(WaitForCells(expected)) << "after a right click on the wall at (2, 2)";

    // Big cells: a new, empty grid of 20 x 12 on the big background.
    ASSERT_NO_FATAL_FAILURE(SwitchToBigCells());
    const CellSize big = CellSize::Big;
    CellMap bigExpected = CellMap::Filled(big, Look::Empty);
    const std::vector<Cell> bigWalls = CellsFrom({3, 3}, {6, 3});
    DragWalls(big, bigWalls);
    for (const auto& [column, row] : bigWalls) {
        bigExpected.Set(column, row, Look::Wall);
    }
    PlaceStart(big, {1, 1});
    bigExpected.Set(1, 1, Look::Start);
    PlaceFinish(big, {20, 12});
    bigExpected.Set(20, 12, Look::Finish);
    ASSERT_TRUE(WaitForCells(bigExpected)) << "after editing big cells";

    ClickButton(GridLinesSwitch);
    ASSERT_TRUE(WaitForCells(bigExpected, false)) << "with the grid lines switched off";

    session.TapKey("2");
    AddWalls(bigExpected, SerpentineWall);
    ASSERT_TRUE(WaitForCells(bigExpected, false)) << "after key 2 on big cells";

    ClickButton(GridExitButton);
    EXPECT_TRUE(
        session.WaitForScreen([](const Picture& shot) { return TitleShown(shot); }, ScreenTimeout))
        << "the grid screen's exit button did not lead back to the title";
}

// The patterns as the program documents them, so that a wrong model cannot
// make the screen checks above pass or fail by itself.
TEST(WallPatternModel, HasTheDocumentedWallCounts) {
    CellMap small = CellMap::Filled(CellSize::Small, Look::Empty);
    AddWalls(small, SerpentineWall);
    EXPECT_EQ(small.Count(Look::Wall), 735);
    small = CellMap::Filled(CellSize::Small, Look::Empty);
    AddWalls(small, RingWall);
    EXPECT_EQ(small.Count(Look::Wall), 672);
    CellMap big = CellMap::Filled(CellSize::Big, Look::Empty);
    AddWalls(big, SerpentineWall);
    EXPECT_EQ(big.Count(Look::Wall), 114);
    big = CellMap::Filled(CellSize::Big, Look::Empty);
    AddWalls(big, RingWall);
    EXPECT_EQ(big.Count(Look::Wall), 89);
}

} // namespace
