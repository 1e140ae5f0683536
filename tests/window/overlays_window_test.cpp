// Pictures held over the grid until Enter, in a real window: the three
// alerts of the search button and the information panel.
#include "window_fixture.h"

namespace {

// One row of the table: the edits to make before the search button is clicked, and the image that
// must then show.
struct AlertCase {
    const char* name;
    bool placeStart;
    bool placeFinish;
    bool wallInStart;
    int alert;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const AlertCase& alert, std::ostream* out) {
    *out << alert.name;
}

// WindowTest brings the session and the grid helpers; the second base adds GetParam, which TEST_P
// needs.
class AlertWindowTest : public WindowTest, public testing::WithParamInterface<AlertCase> {};

TEST_P(AlertWindowTest, ShowsUntilEnter) {
    const AlertCase& alert = GetParam();
    const CellSize small = CellSize::Small;
    const Cell start = {5, 5}, finish = {20, 20};
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    CellMap expected = CellMap::Filled(small, Look::Empty);
    // Walls go on all eight neighbours because a path may also step diagonally. For the start at
    // (5, 5) that is (4, 4) to (6, 6) without the centre.
    if (alert.wallInStart) {
        for (int dc = -1; dc <= 1; ++dc) {
            for (int dr = -1; dr <= 1; ++dr) {
                if (dc != 0 || dr != 0) {
                    ClickCell(small, {start.first + dc, start.second + dr});
                    expected.Set(start.first + dc, start.second + dr, Look::Wall);
                }
            }
        }
    }
    if (alert.placeStart) {
        PlaceStart(small, start);
        expected.Set(start.first, start.second, Look::Start);
    }
    if (alert.placeFinish) {
        PlaceFinish(small, finish);
        expected.Set(finish.first, finish.second, Look::Finish);
    }
    // Confirms the setup first, so that a lost click fails here and not as a wrong alert.
    ASSERT_TRUE(WaitForCells(expected)) << "the grid was not set up as clicked";

    ClickButton(SearchButton);
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) { return PictureShown(shot, alert.alert, AlertX, AlertY); },
        ScreenTimeout))
        << "image " << alert.alert << " did not show at (" << AlertX << ", " << AlertY << ")";
    // A single sighting would also pass for an alert that closes by itself. EXPECT lets the Enter
    // step below run even if this fails.
    EXPECT_TRUE(session.KeepsShowing(
        [&](const Picture& shot) { return PictureShown(shot, alert.alert, AlertX, AlertY); },
        session.QuietTime()))
        << "the alert went without Enter";

    session.TapKey("Return");
    // The same map as before the click: the alert must leave walls, start and finish as they were
    // and no searched cells behind.
    EXPECT_TRUE(WaitForCells(expected)) << "the grid did not show again after Enter";
    EXPECT_FALSE(PictureShown(session.LastShot(), alert.alert, AlertX, AlertY));
}

// With both markers missing, the start's alert is the one expected. The walled-in case places
// both, so only the missing way between them is left to report.
const AlertCase AlertCases[] = {
    {"NoStartNoFinish", false, false, false, Image::AlertStart},
    {"NoFinish", true, false, false, Image::AlertFinish},
    {"StartWalledIn", true, true, true, Image::AlertNoPath},
};

INSTANTIATE_TEST_SUITE_P(SearchButton, AlertWindowTest, testing::ValuesIn(AlertCases),
                         [](const testing::TestParamInfo<AlertCase>& testInfo) {
                             // Becomes the last part of the test's name, as in
                             // SearchButton/AlertWindowTest.ShowsUntilEnter/NoFinish, so names
                             // must be unique and free of spaces.
                             return std::string(testInfo.param.name);
                         });

using InfoPanelWindowTest = WindowTest;

TEST_F(InfoPanelWindowTest, InfoButtonShowsThePanelUntilEnter) {
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ClickButton(InfoButton);
    ASSERT_TRUE(session.WaitForScreen(
        [](const Picture& shot) {
            return PictureShown(shot, Image::InfoPanel, InfoPanelX, InfoPanelY);
        },
        ScreenTimeout))
        << "the information panel did not show at (" << InfoPanelX << ", " << InfoPanelY << ")";
    EXPECT_TRUE(session.KeepsShowing(
        [](const Picture& shot) {
            return PictureShown(shot, Image::InfoPanel, InfoPanelX, InfoPanelY);
        },
        session.QuietTime()))
        << "the panel went without Enter";

    session.TapKey("Return");
    // Nothing was edited before the panel opened, so every cell must read empty again.
    EXPECT_TRUE(WaitForCells(CellMap::Filled(CellSize::Small, Look::Empty)))
        << "the grid did not show again after Enter";
    EXPECT_TRUE(GridScreenShown(session.LastShot(), CellSize::Small));
}

} // namespace
