// The window as the desktop sees it: its name, and a screen of another size
// than the program's, to which the whole frame is scaled smoothly.
#include "window_fixture.h"

#include <cmath>

namespace {

using WindowNameTest = WindowTest;

TEST_F(WindowNameTest, TheWindowIsNamedAfterTheProgram) {
    std::string name;
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture&) {
            name = RunForOutput({"xprop", "-id", std::to_string(session.Window()), "WM_NAME"},
                                session.Display(), Milliseconds(10000))
                       .value_or("");
            return name.find("\"Path Search Visualiser\"") != std::string::npos;
        },
        ScreenTimeout))
        << name;
}

// A netbook's screen: the frame is letterboxed to 1000 x 600, 12 pixels in.
constexpr int SmallScreenWidth = 1024;
constexpr int SmallScreenHeight = 600;
constexpr double Scale = double(SmallScreenHeight) / ScreenHeight;
const int OffsetX = int(std::lround((SmallScreenWidth - ScreenWidth * Scale) / 2));

// Where a pixel of the program's display lands on the small screen.
double ScreenX(double x) {
    return OffsetX + (x + 0.5) * Scale - 0.5;
}
double ScreenY(double y) {
    return (y + 0.5) * Scale - 0.5;
}

class SmallScreenTest : public WindowTest {
  protected:
    SmallScreenTest() {
        sessionOptions.screenWidth = SmallScreenWidth;
        sessionOptions.screenHeight = SmallScreenHeight;
        awaitTitle = false;
    }
};

// The title background's pixel of the measuring scripts, away from the
// buttons and texts.
bool ScaledTitleShown(const Picture& shot) {
    const Rgb expected = ProgramPicture(Image::TitleBackground).At(100, 100);
    const Rgb shown = shot.At(int(std::lround(ScreenX(100))), int(std::lround(ScreenY(100))));
    return std::abs(Brightness(expected) - Brightness(shown)) <= 2 * ColourTolerance;
}

// How far the grid line that crosses the sample line at along (display
// pixels) stands out from the cells beside it on the screen: the smallest
// brightness of the pixels it can land on, below that of the cell interior.
int LineContrast(const Picture& shot, double along, double across, bool vertical, int interior) {
    int darkest = 255;
    const double centre = vertical ? ScreenX(along) : ScreenY(along);
    const int at = int(std::lround(vertical ? ScreenY(across) : ScreenX(across)));
    for (int i = int(std::floor(centre)) - 1; i <= int(std::floor(centre)) + 2; ++i) {
        darkest = std::min(darkest, Brightness(vertical ? shot.At(i, at) : shot.At(at, i)));
    }
    return interior - darkest;
}

// Every one-pixel line of the small cells' grid still shows: scaled pixel
// by pixel, about one line in five would fall between the screen's pixels.
testing::AssertionResult GridLinesShown(const Picture& shot) {
    const Picture& lines = ProgramPicture(Image::GridSmall);
    const Rgb line = lines.At(0, 10);
    const int interior = Brightness(
        shot.At(int(std::lround(ScreenX(GridLeft + 30))), int(std::lround(ScreenY(GridTop + 30)))));
    const int least = std::abs(interior - Brightness(line)) / 4;
    if (least == 0) {
        return testing::AssertionFailure() << "no grid shown";
    }
    for (int k = 1; k < GridWidth / 20; ++k) {
        const int contrast = LineContrast(shot, GridLeft + 20 * k, GridTop + 50, true, interior);
        if (contrast < least) {
            return testing::AssertionFailure()
                   << "the line " << k << " across is gone (" << contrast << " < " << least << ")";
        }
    }
    for (int k = 1; k < GridHeight / 20; ++k) {
        const int contrast = LineContrast(shot, GridTop + 20 * k, GridLeft + 50, false, interior);
        if (contrast < least) {
            return testing::AssertionFailure()
                   << "the line " << k << " down is gone (" << contrast << " < " << least << ")";
        }
    }
    return testing::AssertionSuccess();
}

TEST_F(SmallScreenTest, EveryGridLineSurvivesTheScaling) {
    ASSERT_TRUE(session.WaitForScreen(ScaledTitleShown, ScreenTimeout))
        << "the scaled title did not appear";
    const int showX = (ShowButton.left + ShowButton.right) / 2;
    const int showY = (ShowButton.top + ShowButton.bottom) / 2;
    session.Click(int(std::lround(ScreenX(showX))), int(std::lround(ScreenY(showY))));
    session.MoveTo(int(std::lround(ScreenX(640))), SmallScreenHeight - 2);
    testing::AssertionResult shown = testing::AssertionFailure();
    EXPECT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            shown = GridLinesShown(shot);
            return bool(shown);
        },
        ScreenTimeout))
        << shown.message();
}

} // namespace
