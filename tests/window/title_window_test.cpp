// The title screen in a real window: what it shows, the Show button under
// the pointer, the way into the grid screen and Escape.
#include "window_fixture.h"

namespace {

using TitleWindowTest = WindowTest;

TEST_F(TitleWindowTest, ShowsBackgroundAndBothButtons) {
    session.MoveTo(5, 5);
    EXPECT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return TitleShown(shot, Image::ShowUp, Image::ExitUp); },
        ScreenTimeout))
        << "the title did not show image 1 with images 2 and 4 on its buttons";
}

// The pointer's position and the pictures the buttons then show; a pointer
// on a rectangle's edge is outside it.
struct HoverCase {
    const char* where;
    int x, y;
    // Both buttons are checked in each case, so lighting one must leave the other unlit.
    int showImage, exitImage;
};

// The points that test Show's edges lie one pixel apart: x 554 is inside and 553 is the left edge,
// y 325 is inside and 326 is the bottom edge. A hit test that counted the edge as inside would
// light the button at 553 or 326 and fail.
const HoverCase HoverCases[] = {
    {"inside Show, top-left", 554, 274, Image::ShowLit, Image::ExitUp},
    {"inside Show, bottom-right", 705, 325, Image::ShowLit, Image::ExitUp},
    {"on Show's left edge", 553, 300, Image::ShowUp, Image::ExitUp},
    {"on Show's bottom edge", 630, 326, Image::ShowUp, Image::ExitUp},
    {"between the buttons", 630, 340, Image::ShowUp, Image::ExitUp},
    {"inside Exit", 630, 382, Image::ShowUp, Image::ExitLit},
    {"away from both", 100, 600, Image::ShowUp, Image::ExitUp},
};

// All cases share one window and run in table order. The third follows a lit Show, so it passes
// only once the unlit picture is back.
TEST_F(TitleWindowTest, ButtonsChangePictureUnderThePointer) {
    for (const HoverCase& hover : HoverCases) {
        session.MoveTo(hover.x, hover.y);
        EXPECT_TRUE(session.WaitForScreen(
            [&](const Picture& shot) { return TitleShown(shot, hover.showImage, hover.exitImage); },
            ScreenTimeout))
            << "pointer " << hover.where << " (" << hover.x << ", " << hover.y
            << "): expected Show as image " << hover.showImage << " and Exit as image "
            << hover.exitImage;
    }
}

TEST_F(TitleWindowTest, ClickOnShowOpensTheGridScreen) {
    ClickButton(ShowButton);
    EXPECT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return GridScreenShown(shot, CellSize::Small); }, ScreenTimeout))
        << "no grid screen background after a click on Show";
    // The pointer still rests where Show was, so a leftover button could have either look; both
    // are ruled out.
    EXPECT_FALSE(
        PictureShown(session.LastShot(), Image::ShowLit, ShowButton.left, ShowButton.top) ||
        PictureShown(session.LastShot(), Image::ShowUp, ShowButton.left, ShowButton.top))
        << "the Show button is still on the screen";
    EXPECT_TRUE(WaitForCells(CellMap::Filled(CellSize::Small, Look::Empty)))
        << "the first grid screen is not a grid of empty small cells";
    EXPECT_TRUE(session.Program().Running());
}

TEST_F(TitleWindowTest, EscapeEndsTheProgramWithCodeZero) {
    // The clock starts before the key is sent, so the printed time includes sending it.
    const auto start = std::chrono::steady_clock::now();
    session.TapKey("Escape");
    const std::optional<ProcessEnd> end = WaitForExit();
    // An empty result means the wait ran out; stopping here keeps the next line from reading it.
    ASSERT_TRUE(end.has_value()) << "the program still runs after Escape on the title";
    EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
    std::cout << "Escape to exit: " << SecondsSince(start) << " s\n";
}

} // namespace
