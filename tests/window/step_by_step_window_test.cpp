// A step-by-step search in a real window: key 1 expands one cell per press,
// switching the mode off lets the search run on to its path, and with big
// cells the detailed view writes the costs into the open cells.
#include "window_fixture.h"

namespace {

using StepByStepWindowTest = WindowTest;

// Expanded cells other than the start: the closed ones and the one under
// the current marker (the start's own picture hides under its marker).
int ExpandedBesideStart(const CellMap& map) {
    return map.Count(Look::Closed) + map.Count(Look::Current);
}

void SwitchStepByStepOn(WindowSession& session) {
    session.Click(StepByStepSwitch.CentreX(), StepByStepSwitch.CentreY());
    EXPECT_TRUE(session.WaitForScreen(StepByStepOnShown, ScreenTimeout))
        << "the step-by-step switch does not show as on";
}

TEST_F(StepByStepWindowTest, KeyOneExpandsOneCellPerPress) {
    const CellSize small = CellSize::Small;
    const Cell start = {5, 5}, finish = {16, 9};
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    PlaceStart(small, start);
    PlaceFinish(small, finish);
    SwitchStepByStepOn(session);
    ClickButton(SearchButton);

    // Before the first press the search has cleared the empty cells' pictures
    // and expanded nothing.
    CellMap waiting = CellMap::Filled(small, Look::Bare);
    waiting.Set(start.first, start.second, Look::Start);
    waiting.Set(finish.first, finish.second, Look::Finish);
    ASSERT_TRUE(WaitForCells(waiting)) << "the search did not begin by waiting for key 1";
    ASSERT_TRUE(session.KeepsShowing(
        [&](const Picture& shot) { return Matches(waiting, ReadCells(shot, small, true), true); },
        session.QuietTime()))
        << "the search went on without key 1:\n"
        << Describe(ReadCells(session.LastShot(), small, true));

    for (int press = 1; press <= 5; ++press) {
        session.TapKey("1");
        CellMap shown;
        const bool stepped = session.WaitForScreen(
            [&](const Picture& shot) {
                shown = ReadCells(shot, small, true);
                return ExpandedBesideStart(shown) == press - 1 && shown.Count(Look::Open) > 0;
            },
            ScreenTimeout);
        ASSERT_TRUE(stepped) << "press " << press << " did not show " << press
                             << " expanded cells:\n"
                             << Describe(shown);
        EXPECT_TRUE(session.KeepsShowing(
            [&](const Picture& shot) { return ReadCells(shot, small, true) == shown; },
            session.QuietTime()))
            << "the search moved on after press " << press << " without another press:\n"
            << Describe(ReadCells(session.LastShot(), small, true));
        if (press == 1) {
            // The start's eight neighbours are open.
            EXPECT_EQ(shown.Count(Look::Open), 8) << Describe(shown);
        } else {
            EXPECT_EQ(shown.Count(Look::Current), 1) << Describe(shown);
        }
    }

    // Switched off, the search runs on by itself to its path.
    session.Click(StepByStepSwitch.CentreX(), StepByStepSwitch.CentreY());
    CellMap shown;
    EXPECT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            shown = ReadCells(shot, small, true);
            return shown.Count(Look::Road) > 0 && shown.Count(Look::Current) == 0;
        },
        10000ms))
        << "with step-by-step off the search did not come to its path:\n"
        << Describe(shown);
}

// The costs stand in the open cells: the cost so far top left, the estimate
// top right, the total bottom right, the direction code bottom left.
struct CellQuarter {
    const char* what;
    Rect part;
};

const CellQuarter Quarters[] = {
    {"cost so far", {0, 0, 25, 25}},
    {"estimate", {25, 0, 25, 25}},
    {"direction code", {0, 25, 25, 25}},
    {"total", {25, 25, 25, 25}},
};

TEST_F(StepByStepWindowTest, DetailedViewWritesCostsIntoBigOpenCells) {
    const CellSize big = CellSize::Big;
    const Cell start = {3, 3}, finish = {10, 8};
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ASSERT_NO_FATAL_FAILURE(SwitchToBigCells());
    ClickButton(DetailedSwitch);
    EXPECT_TRUE(session.WaitForScreen(
        [](const Picture& shot) {
            // The hover text lies over the switch's bottom rows.
            const Picture& on = ProgramPicture(Image::DetailedOn);
            return DifferentPixels(shot, DetailedSwitch.left, DetailedSwitch.top,
                                   Crop(on, {0, 0, on.width, 40})) == 0;
        },
        ScreenTimeout))
        << "the detailed-view switch does not show as on";
    PlaceStart(big, start);
    PlaceFinish(big, finish);
    SwitchStepByStepOn(session);
    ClickButton(SearchButton);

    // Two presses: the start is expanded, then (4, 4), the open cell with the
    // lowest total (114).
    session.TapKey("1");
    session.TapKey("1");
    CellMap open = CellMap::Filled(big, Look::Empty);
    for (const Cell& expanded : {start, Cell{4, 4}}) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                open.Set(expanded.first + dc, expanded.second + dr, Look::Open);
            }
        }
    }
    open.Set(start.first, start.second, Look::Start);
    open.Set(finish.first, finish.second, Look::Finish);
    open.Set(4, 4, Look::Current);

    // Cells with text read as unknown; every other cell shows its look.
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            return ReadCells(shot, big, true).Count(Look::Unknown) == open.Count(Look::Open) + 1;
        },
        ScreenTimeout))
        << "not one text-bearing cell per open cell and the current one:\n"
        << Describe(ReadCells(session.LastShot(), big, true));
    const Picture shot = session.LastShot();
    const CellMap shown = ReadCells(shot, big, true);
    for (int column = 1; column <= shown.columns; ++column) {
        for (int row = 1; row <= shown.rows; ++row) {
            const char want = open.At(column, row);
            if (want != Look::Open && want != Look::Current) {
                const char plain = want == Look::Empty ? Look::Bare : want;
                EXPECT_TRUE(LooksAlike(big, true, column, row, plain, shown.At(column, row)))
                    << "(" << column << ", " << row << ") shows '" << shown.At(column, row)
                    << "', not '" << plain << "' without text";
                continue;
            }
            for (const CellQuarter& quarter : Quarters) {
                const TextPixels text =
                    CompareCellPart(shot, big, true, column, row, want, quarter.part);
                EXPECT_EQ(text.darker, text.differing)
                    << "(" << column << ", " << row << ") " << quarter.what
                    << ": pixels other than dark text differ";
                // The current cell is closed: its code alone remains.
                const bool codeQuarter = quarter.part.x == 0 && quarter.part.y == 25;
                const bool written = want == Look::Open || codeQuarter;
                if (written) {
                    EXPECT_GT(text.nearBlack, 0)
                        << "(" << column << ", " << row << ") shows no " << quarter.what;
                } else {
                    EXPECT_EQ(text.differing, 0)
                        << "(" << column << ", " << row << ") shows a " << quarter.what;
                }
            }
        }
    }
}

} // namespace
