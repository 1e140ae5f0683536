// A close request leaves the window on the screen while an alert waits for
// its key; a window that covered it meanwhile must not stay burned into its
// picture once it is gone.
#include "cover_window.h"
#include "window_fixture.h"

namespace {

// Over the alert and the grid around it.
constexpr Rect CoverArea = {AlertX - 40, AlertY - 40, 500, 220};

int CoverPixels(const Picture& shot) {
    int count = 0;
    for (int y = CoverArea.y; y < CoverArea.y + CoverArea.height; ++y) {
        for (int x = CoverArea.x; x < CoverArea.x + CoverArea.width; ++x) {
            count += shot.At(x, y) == CoverColour ? 1 : 0;
        }
    }
    return count;
}

bool AlertShown(const Picture& shot) {
    return PictureShown(shot, Image::AlertStart, AlertX, AlertY) &&
           GridScreenShown(shot, CellSize::Small);
}

using RepaintAfterCloseTest = WindowTest;

TEST_F(RepaintAfterCloseTest, AnUncoveredWindowIsWholeAgainWhileTheAlertWaits) {
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ClickButton(SearchButton); // no start: the missing-start alert waits for Enter
    ASSERT_TRUE(session.WaitForScreen(AlertShown, ScreenTimeout)) << "no missing-start alert";
    ASSERT_TRUE(session.RequestClose());
    // The alert still waits for its key after the close.
    ASSERT_TRUE(session.KeepsShowing(AlertShown, session.QuietTime()));

    {
        CoverWindow cover;
        std::string error;
        ASSERT_TRUE(cover.Show(session.Display(), CoverArea, error)) << error;
        ASSERT_TRUE(session.WaitForScreen(
            [](const Picture& shot) {
                return CoverPixels(shot) == CoverArea.width * CoverArea.height;
            },
            ScreenTimeout))
            << "the cover did not show";
    }
    EXPECT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return CoverPixels(shot) == 0 && AlertShown(shot); },
        ScreenTimeout))
        << CoverPixels(session.LastShot()) << " pixels still show the window that covered it";

    // The close takes effect once the alert is done with.
    session.TapKey("Return");
    const std::optional<ProcessEnd> end = WaitForExit();
    ASSERT_TRUE(end.has_value()) << "the program did not end after the alert";
    EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
}

} // namespace
