// Presses as xdotool makes them, the press and the release with no time
// between them: each acts once, as a user's held press would. And a click
// in another window lying over the program does nothing in it.
#include "cover_window.h"
#include "wall_pattern_looks.h"
#include "window_fixture.h"

#include <string>

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

// Each public method is a whole case: it brings the program to a known state, makes quick presses
// and checks their effect on the screen. The methods are public so that the table of cases below
// can take pointers to them.
class QuickPressTest : public WindowTest {
  public:
    // The other cases open the grid with a held click, so that each fails
    // on its own quick press only.
    // The pointer rests on the button first, then the click comes alone.
    void QuickClick(const ButtonRect& button) {
        session.MoveTo(button.CentreX(), button.CentreY());
        session.Xdo({"click", "1"});
    }
    void QuickKey(const std::string& key) { session.Xdo({"key", key}); }

    void OpensTheGrid() { ASSERT_NO_FATAL_FAILURE(OpenGridQuickly()); }

    void ChoosesATool() {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        // The tool is judged by what it paints: the start's picture in cell (3, 3) shows that the
        // quick click chose it.
        QuickClick(StartTool);
        ClickCell(CellSize::Small, {3, 3});
        CellMap expected = CellMap::Filled(CellSize::Small, Look::Empty);
        expected.Set(3, 3, Look::Start);
        EXPECT_TRUE(WaitForCells(expected)) << "the start tool was not chosen";
    }

    void DeletesTheWalls() {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        // Three walls, columns 3 to 5 of row 3, give the button something to clear.
        DragWalls(CellSize::Small, {{3, 3}, {4, 3}, {5, 3}});
        QuickClick(DeleteWallsButton);
        EXPECT_TRUE(WaitForCells(CellMap::Filled(CellSize::Small, Look::Empty)))
            << "the walls were not deleted";
    }

    void FlipsASwitchOnce() {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        QuickClick(StepByStepSwitch);
        ASSERT_TRUE(session.WaitForScreen(StepByStepOnShown, ScreenTimeout))
            << "the switch did not flip";
        // The first wait ends at the first matching frame, so a second flip just after it would go
        // unseen. Holding the state for the quiet time catches a press that acted twice.
        EXPECT_TRUE(session.KeepsShowing(StepByStepOnShown, session.QuietTime()))
            << "the switch flipped back";
    }

    void WritesThePatternOfKeyTwo() {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        CellMap expected = CellMap::Filled(CellSize::Small, Look::Empty);
        AddWalls(expected, SerpentineWall);
        // The centre of cell (1, 1) is 50 + 20 / 2 = 60 in both directions, which is on the grid
        // and away from the side panel's buttons.
        session.MoveTo(CellCentreX(CellSize::Small, 1), CellCentreY(CellSize::Small, 1));
        QuickKey("2");
        EXPECT_TRUE(WaitForCells(expected)) << "key 2 wrote no serpentine";
    }

    void StepsOncePerKeyOne() {
        const CellSize small = CellSize::Small;
        const Cell start = {5, 5}, finish = {16, 9};
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        PlaceStart(small, start);
        PlaceFinish(small, finish);
        ClickButton(StepByStepSwitch);
        ASSERT_TRUE(session.WaitForScreen(StepByStepOnShown, ScreenTimeout));
        ClickButton(SearchButton);
        CellMap waiting = CellMap::Filled(small, Look::Bare);
        waiting.Set(start.first, start.second, Look::Start);
        waiting.Set(finish.first, finish.second, Look::Finish);
        // Key 1 must not be sent before the search waits for it, or the count of steps below would
        // start from an unknown state.
        ASSERT_TRUE(WaitForCells(waiting)) << "the search did not begin by waiting for key 1";

        // The start's picture hides under the current marker; the cells
        // expanded after it show closed or current.
        auto expandedBesideStart = [&](const Picture& shot) {
            const CellMap map = ReadCells(shot, small, true);
            return map.Count(Look::Open) > 0 ? map.Count(Look::Closed) + map.Count(Look::Current)
                                             : -1;
        };
        // After press n the count must be n - 1: 0, 1, then 2. Each step is seen on the screen
        // before the next key goes out, so a lost press cannot be made up for by a later one.
        for (int press = 1; press <= 3; ++press) {
            QuickKey("1");
            auto stepped = [&](const Picture& shot) {
                return expandedBesideStart(shot) == press - 1;
            };
            ASSERT_TRUE(session.WaitForScreen(stepped, ScreenTimeout))
                << "press " << press << " did not step:\n"
                << Describe(ReadCells(session.LastShot(), small, true));
            // A press that acted twice would push the count past press - 1 during the quiet time;
            // after press 2, for example, from 1 to 2.
            EXPECT_TRUE(session.KeepsShowing(stepped, session.QuietTime()))
                << "press " << press << " stepped more than once:\n"
                << Describe(ReadCells(session.LastShot(), small, true));
        }
    }

    void ClosesAnAlertWithEnter() {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
        // No start has been placed, so searching brings up the missing-start alert.
        ClickButton(SearchButton);
        auto alert = [](const Picture& shot) {
            return PictureShown(shot, Image::AlertStart, AlertX, AlertY);
        };
        ASSERT_TRUE(session.WaitForScreen(alert, ScreenTimeout)) << "no alert for the start";
        session.MoveTo(CellCentreX(CellSize::Small, 1), CellCentreY(CellSize::Small, 1));
        QuickKey("Return");
        // The alert's absence alone would also hold for a half-drawn frame, so the grid screen has
        // to be there as well.
        auto gone = [&](const Picture& shot) {
            return !alert(shot) && GridScreenShown(shot, CellSize::Small);
        };
        EXPECT_TRUE(session.WaitForScreen(gone, ScreenTimeout)) << "Enter did not close the alert";
    }

  private:
    // A failed ASSERT only returns from the function it stands in, so the caller wraps this one in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenGridQuickly() {
        QuickClick(ShowButton);
        ASSERT_TRUE(session.WaitForScreen(
            [](const Picture& shot) { return GridScreenShown(shot, CellSize::Small); },
            ScreenTimeout))
            << "a quick click on Show did not open the grid";
    }
};

// The name becomes part of the GoogleTest test name, so it has to be unique in the table and made
// of letters, digits or underscores.
struct QuickCase {
    const char* name;
    void (QuickPressTest::*run)();
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const QuickCase& quick, std::ostream* out) {
    *out << quick.name;
}

// Adds the parameter to the fixture; the pointers are to members of QuickPressTest and can be
// called on this derived class.
class QuickPressCaseTest : public QuickPressTest, public testing::WithParamInterface<QuickCase> {};

TEST_P(QuickPressCaseTest, ActsOnce) {
    (this->*GetParam().run)();
}

const QuickCase QuickCases[] = {
    {"ShowButton", &QuickPressTest::OpensTheGrid},
    {"StartTool", &QuickPressTest::ChoosesATool},
    {"DeleteWalls", &QuickPressTest::DeletesTheWalls},
    {"StepByStepSwitch", &QuickPressTest::FlipsASwitchOnce},
    {"KeyTwo", &QuickPressTest::WritesThePatternOfKeyTwo},
    {"KeyOneStepByStep", &QuickPressTest::StepsOncePerKeyOne},
    {"EnterOnAnAlert", &QuickPressTest::ClosesAnAlertWithEnter},
};

INSTANTIATE_TEST_SUITE_P(QuickPresses, QuickPressCaseTest, testing::ValuesIn(QuickCases),
                         [](const testing::TestParamInfo<QuickCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

using OtherWindowTest = WindowTest;

TEST_F(OtherWindowTest, AClickInAWindowOverTheGridPaintsNothing) {
    const CellSize small = CellSize::Small;
    const Cell under = {10, 10};
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    // The program's pointer rests on the cell before the other window comes.
    session.MoveTo(CellCentreX(small, under.first), CellCentreY(small, under.second));
    {
        // The cover lives only in this block; its destruction at the closing brace comes before
        // the grid is looked at again.
        CoverWindow cover;
        std::string error;
        // Cell (10, 10) starts at 9 * 20 + 50 = 230, so the cover spans 200 to 279 both ways and
        // hides the whole cell with a margin.
        ASSERT_TRUE(cover.Show(
            session.Display(),
            {CellLeft(small, under.first) - 30, CellTop(small, under.second) - 30, 80, 80}, error))
            << error;
        // The click lands on (245, 245), inside the cover and also inside the cell, which spans
        // 230 to 249, so a click that got through would paint that very cell. The pauses keep the
        // move, press and release apart, unlike the quick presses above.
        session.Xdo({"mousemove", Number(CellCentreX(small, under.first) + 5),
                     Number(CellCentreY(small, under.second) + 5), "sleep", "0.2", "mousedown", "1",
                     "sleep", "0.2", "mouseup", "1", "sleep", "0.2"});
    }
    const CellMap empty = CellMap::Filled(small, Look::Empty);
    ASSERT_TRUE(WaitForCells(empty)) << "the grid did not show again, empty";
    // A click handled late would paint only after the first empty frame, so the grid must also
    // stay empty for the quiet time.
    EXPECT_TRUE(session.KeepsShowing(
        [&](const Picture& shot) { return Matches(empty, ReadCells(shot, small, true), true); },
        session.QuietTime()))
        << "the click in the other window reached the grid:\n"
        << Describe(ReadCells(session.LastShot(), small, true));
}

} // namespace
