// How often the program presents: where nothing real paces it (Xvfb has no
// retrace), its own clock holds the presents to sixty a second. Counted from
// outside, by the X server's damage reports, over a whole search and its
// path drawing at the fastest speeds. Load can only make the count smaller.
#include "present_counter.h"
#include "window_fixture.h"

namespace {

constexpr int MostPresentsInOneSecond = 61;

using PaceTest = WindowTest;

TEST_F(PaceTest, AWholeSearchPresentsAtMostSixtyOneFramesInAnySecond) {
    const CellSize big = CellSize::Big;
    ASSERT_NO_FATAL_FAILURE(PrepareSerpentineRun(4, 4));
    CellMap cells;

    PresentCounter counter;
    std::string error;
    ASSERT_TRUE(counter.Start(session.Display(), logFile + ".presents", error)) << error;
    ClickButton(SearchButton);
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            cells = ReadCells(shot, big, true);
            return cells.Count(Look::Road) >= LeastPathCells &&
                   cells.At(RunFinish.first, RunFinish.second) == Look::Finish;
        },
        ScreenTimeout))
        << "the path was not drawn\n"
        << Describe(cells);
    cells = SettledCells(big);
    const std::optional<PresentCount> count = counter.Finish(error);
    ASSERT_TRUE(count.has_value()) << error;
    std::cout << count->presents << " presents, at most " << count->mostInOneSecond
              << " in one second\n";
    EXPECT_GT(count->presents, 0) << "no present was seen";
    EXPECT_LE(count->mostInOneSecond, MostPresentsInOneSecond);
}

// After a close request the run goes on without its delays, as fast as the
// presents may follow each other: still no more than sixty-one a second.
TEST_F(PaceTest, AfterACloseTheRunStillPresentsAtMostSixtyOneFramesInAnySecond) {
    ASSERT_NO_FATAL_FAILURE(PrepareSerpentineRun(1, 1));
    PresentCounter counter;
    std::string error;
    ASSERT_TRUE(counter.Start(session.Display(), logFile + ".presents", error)) << error;
    ClickButton(SearchButton);
    CellMap cells;
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            cells = ReadCells(shot, CellSize::Big, true);
            return cells.Count(Look::Closed) > 0;
        },
        ScreenTimeout))
        << "the search did not begin\n"
        << Describe(cells);
    ASSERT_TRUE(session.RequestClose());
    const std::optional<ProcessEnd> end = WaitForExit();
    ASSERT_TRUE(end.has_value()) << "the program did not end after the close";
    const std::optional<PresentCount> count = counter.Finish(error);
    ASSERT_TRUE(count.has_value()) << error;
    std::cout << count->presents << " presents, at most " << count->mostInOneSecond
              << " in one second\n";
    EXPECT_LE(count->mostInOneSecond, MostPresentsInOneSecond);
}

} // namespace
