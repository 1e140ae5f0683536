// The main road end to end in a real window: from the title into the grid,
// walls by dragging, a start and a finish, a search at speed 4 and its path,
// the three delete buttons, the exit back to the title and the title's Exit
// button, which ends the program with code 0.
#include "window_fixture.h"

#include <deque>

namespace {

using MainRoadWindowTest = WindowTest;

// The road cells lead from the start to the finish in steps to one of the
// eight neighbours, and every road cell lies on that way.
testing::AssertionResult RoadLinks(const CellMap& map, Cell start, Cell finish) {
    CellMap reached = CellMap::Filled(map.size, Look::Empty);
    std::deque<Cell> todo = {start};
    reached.Set(start.first, start.second, Look::Road);
    bool finishReached = false;
    while (!todo.empty()) {
        const auto [column, row] = todo.front();
        todo.pop_front();
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                const int c = column + dc, r = row + dr;
                if (c < 1 || r < 1 || c > map.columns || r > map.rows ||
                    reached.At(c, r) == Look::Road) {
                    continue;
                }
                if (Cell{c, r} == finish) {
                    finishReached = true;
                } else if (map.At(c, r) == Look::Road) {
                    reached.Set(c, r, Look::Road);
                    todo.push_back({c, r});
                }
            }
        }
    }
    if (!finishReached) {
        return testing::AssertionFailure() << "no chain of road cells joins start and finish";
    }
    if (reached.Count(Look::Road) - 1 != map.Count(Look::Road)) {
        return testing::AssertionFailure() << "road cells off the way from start to finish";
    }
    return testing::AssertionSuccess();
}

TEST_F(MainRoadWindowTest, FromTitleThroughSearchAndDeletesBackToExit) {
    const CellSize small = CellSize::Small;
    const Cell start = {5, 8}, finish = {15, 8};
    ASSERT_NO_FATAL_FAILURE(OpenGrid());

    CellMap expected = CellMap::Filled(small, Look::Empty);
    std::vector<Cell> wall;
    for (int row = 3; row <= 12; ++row) {
        wall.push_back({10, row});
        expected.Set(10, row, Look::Wall);
    }
    DragWalls(small, wall);
    PlaceStart(small, start);
    expected.Set(start.first, start.second, Look::Start);
    PlaceFinish(small, finish);
    expected.Set(finish.first, finish.second, Look::Finish);
    ASSERT_TRUE(WaitForCells(expected)) << "after placing walls, start and finish";

    ClickButton(SearchSpeedButtons[3]);
    ClickButton(SearchButton);
    // The path drawing ends the run; the marker of the current cell goes.
    CellMap searched;
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            searched = ReadCells(shot, small, true);
            return searched.Count(Look::Road) > 0 && searched.Count(Look::Current) == 0;
        },
        10000ms))
        << "no path appeared; last shown:\n"
        << Describe(searched);
    searched = SettledCells(small);
    EXPECT_TRUE(RoadLinks(searched, start, finish)) << Describe(searched);
    EXPECT_GT(searched.Count(Look::Open) + searched.Count(Look::Closed), 0)
        << "no searched cell shows beside the path";
    for (int column = 1; column <= searched.columns; ++column) {
        for (int row = 1; row <= searched.rows; ++row) {
            const char look = searched.At(column, row);
            const char before = expected.At(column, row);
            const bool searchMark =
                look == Look::Road || look == Look::Open || look == Look::Closed;
            EXPECT_TRUE(look == before || (before == Look::Empty && searchMark))
                << "(" << column << ", " << row << ") showed '" << before << "' and now '" << look
                << "'";
        }
    }

    // Delete search: searched cells off the path go back to empty.
    ClickButton(DeleteSearchButton);
    CellMap pathOnly = searched;
    for (char& look : pathOnly.looks) {
        if (look == Look::Open || look == Look::Closed) {
            look = Look::Empty;
        }
    }
    ASSERT_TRUE(WaitForCells(pathOnly)) << "after the delete-search button";

    ClickButton(DeletePathButton);
    ASSERT_TRUE(WaitForCells(expected)) << "after the delete-path button";

    ClickButton(DeleteAllButton);
    ASSERT_TRUE(WaitForCells(CellMap::Filled(small, Look::Empty))) << "after the delete-all button";

    ClickButton(GridExitButton);
    ASSERT_TRUE(
        session.WaitForScreen([](const Picture& shot) { return TitleShown(shot); }, ScreenTimeout))
        << "no title screen after the grid screen's exit button";

    const auto exitClick = std::chrono::steady_clock::now();
    ClickButton(TitleExitButton);
    const std::optional<ProcessEnd> end = WaitForExit();
    ASSERT_TRUE(end.has_value()) << "the program still runs after the title's Exit button";
    EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
    std::cout << "Exit click to end: " << SecondsSince(exitClick) << " s\n";
}

} // namespace
