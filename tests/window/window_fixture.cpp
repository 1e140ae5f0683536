/*
 * Drives the program through a window session with mouse and keys, and judges the result by
 * comparing screen shots with the program's own pictures. SetUp starts the session and normally
 * waits for the title; a test then opens the grid, may switch to big cells, and places walls,
 * start and finish. Clicks return without checking their effect, so the waiting methods poll the
 * screen until it shows what is expected. TearDown keeps the last shot of a failed test. Fatal
 * assertions in these steps leave only the step itself, so callers wrap them in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "window_fixture.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr Milliseconds TitleTimeout = 20000ms;

// Works only while a test is running. Names of parameterised tests contain slashes, which would
// read as directories in a path: "CellSizes/SearchWindowTest.WorkedExampleDrawsItsPath/BigCells"
// has both of its slashes turned into underscores.
std::string TestName() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

// Writes a binary PPM: a text header, then the raw bytes, three per pixel. Binary mode keeps those
// bytes unchanged.
void SavePicture(const Picture& picture, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(picture.rgb.data()), long(picture.rgb.size()));
}

} // namespace

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool TitleShown(const Picture& shot, int showImage, int exitImage) {
    const Rect showArea = {ShowButton.left, ShowButton.top, TitleButtonWidth, TitleButtonHeight};
    const Rect exitArea = {TitleExitButton.left, TitleExitButton.top, TitleButtonWidth,
                           TitleButtonHeight};
    // The background is compared everywhere except under the two buttons, whose areas are then
    // compared with the pictures the caller expects there.
    return DifferentPixelsOutside(shot, 0, 0, ProgramPicture(Image::TitleBackground),
                                  {showArea, exitArea}) == 0 &&
           PictureShown(shot, showImage, showArea.x, showArea.y) &&
           PictureShown(shot, exitImage, exitArea.x, exitArea.y);
}

bool GridScreenShown(const Picture& shot, CellSize size) {
    const Picture& background =
        ProgramPicture(size == CellSize::Small ? Image::MapSmall : Image::MapBig);
    // Only the strip is compared, so what is drawn elsewhere on the grid screen does not matter.
    // The crop is laid at its own offset because the background starts at (0, 0).
    return DifferentPixels(shot, BackgroundStrip.x, BackgroundStrip.y,
                           Crop(background, BackgroundStrip)) == 0;
}

bool PictureShown(const Picture& shot, int image, int x, int y) {
    return Shows(shot, x, y, ProgramPicture(image));
}

bool StepByStepOnShown(const Picture& shot) {
    return PictureShown(shot, Image::StepByStepOn, StepByStepSwitch.left, StepByStepSwitch.top + 1);
}

bool ChoiceShown(const Picture& shot, const ButtonRect& button, bool chosen) {
    // The digit's top lies 8 pixels below the button's.
    constexpr int RowsAboveDigit = 7;
    const Picture& picture = ProgramPicture(chosen ? Image::ChoiceDown : Image::ChoiceUp);
    // Leaving out the digit lets the same two pictures serve every button of this kind. Rows 0 to
    // 6 are compared.
    return DifferentPixels(shot, button.left, button.top,
                           Crop(picture, {0, 0, picture.width, RowsAboveDigit})) == 0;
}

void WindowTest::SetUp() {
    const std::string output = WINDOW_TEST_OUTPUT_DIRECTORY;
    // The directory must exist before the session starts, since the log file goes there.
    std::filesystem::create_directories(output);
    logFile = output + "/" + TestName() + ".log";
    std::string error;
    ASSERT_TRUE(session.Start(logFile, error, sessionOptions))
        << error << "\nprogram output: " << logFile;
    // Xvfb starts with the pointer in the middle of the screen, on Exit.
    session.MoveTo(5, 5);
    // A test that clears awaitTitle gets control without knowing what the screen shows yet. Like
    // sessionOptions, the flag has to be set before SetUp runs.
    if (!awaitTitle) {
        return;
    }
    ASSERT_TRUE(
        session.WaitForScreen([](const Picture& shot) { return TitleShown(shot); }, TitleTimeout))
        << "the title screen did not appear";
}

void WindowTest::TearDown() {
    // The width is 0 when no screen was read, for example after a failed start; there is then no
    // picture to save.
    if (HasFailure() && session.LastShot().width > 0) {
        const std::string path =
            std::string(WINDOW_TEST_OUTPUT_DIRECTORY) + "/" + TestName() + ".ppm";
        SavePicture(session.LastShot(), path);
        std::cout << "last screen read: " << path << "\nprogram output: " << logFile << "\n";
    }
}

void WindowTest::OpenGrid() {
    ClickButton(ShowButton);
    ASSERT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return GridScreenShown(shot, CellSize::Small); }, ScreenTimeout))
        << "the grid screen did not appear after a click on Show";
}

void WindowTest::ClickButton(const ButtonRect& button) {
    session.Click(button.CentreX(), button.CentreY());
}

void WindowTest::ClickCell(CellSize size, Cell cell) {
    session.Click(CellCentreX(size, cell.first), CellCentreY(size, cell.second));
}

void WindowTest::DragWalls(CellSize size, const std::vector<Cell>& cells, bool gridLines) {
    bool first = true;
    for (const auto& [column, row] : cells) {
        session.MoveTo(CellCentreX(size, column), CellCentreY(size, row));
        // The button goes down only over the first cell, so the way there draws nothing, and it
        // stays down for the rest.
        if (first) {
            session.PressLeft();
            first = false;
        }
        // Each wall must show before the pointer moves on, so a slow program cannot miss a cell of
        // the drag.
        const bool walled = session.WaitForScreen(
            [&](const Picture& shot) {
                return ReadCell(shot, size, gridLines, column, row) == Look::Wall;
            },
            ScreenTimeout);
        EXPECT_TRUE(walled) << "dragging over (" << column << ", " << row << ") left no wall there";
        if (!walled) {
            // Leaves the loop rather than the method, so that the button is still released below.
            break;
        }
    }
    session.ReleaseLeft();
}

// The tool has to be picked before the cell is clicked: on a fresh grid the same click places a
// wall.
void WindowTest::PlaceStart(CellSize size, Cell cell) {
    ClickButton(StartTool);
    ClickCell(size, cell);
}

void WindowTest::PlaceFinish(CellSize size, Cell cell) {
    ClickButton(FinishTool);
    ClickCell(size, cell);
}

void WindowTest::SwitchToBigCells() {
    ClickButton(BigButton);
    ASSERT_TRUE(WaitForCells(CellMap::Filled(CellSize::Big, Look::Empty)))
        << "Big did not give an empty grid of big cells";
    // This is the picture that ended the wait above, so background and buttons are judged on the
    // same screen as the cells.
    const Picture& shot = session.LastShot();
    ASSERT_TRUE(GridScreenShown(shot, CellSize::Big)) << "no big-cell background";
    EXPECT_TRUE(ChoiceShown(shot, BigButton, true) && ChoiceShown(shot, SmallButton, false))
        << "the size buttons do not show Big as chosen";
}

void WindowTest::PrepareSerpentineRun(int searchSpeed, int pathSpeed) {
    const CellSize big = CellSize::Big;
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ASSERT_NO_FATAL_FAILURE(SwitchToBigCells());
    session.TapKey("2");
    PlaceStart(big, RunStart);
    PlaceFinish(big, RunFinish);
    // Speeds count from 1 and the arrays from 0: speed 4 takes element 3. Both arguments must lie
    // between 1 and 4.
    ClickButton(SearchSpeedButtons[searchSpeed - 1]);
    ClickButton(PathSpeedButtons[pathSpeed - 1]);
    CellMap before;
    // Nothing above waited for key 2 or the two placements; this single wait confirms the walls,
    // the start and the finish together.
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            before = ReadCells(shot, big, true);
            return before.Count(Look::Wall) == SerpentineWalls &&
                   before.At(RunStart.first, RunStart.second) == Look::Start &&
                   before.At(RunFinish.first, RunFinish.second) == Look::Finish;
        },
        ScreenTimeout))
        << Describe(before);
}

// Reads a new shot at once, without waiting for drawing to end; SettledCells is the one that
// waits.
CellMap WindowTest::ShownCells(CellSize size, bool gridLines) {
    return ReadCells(session.Shot(), size, gridLines);
}

testing::AssertionResult WindowTest::WaitForCells(const CellMap& expected, bool gridLines,
                                                  Milliseconds timeout) {
    // Kept outside the lambda so that the failure text can describe the last reading.
    CellMap shown;
    const bool matched = session.WaitForScreen(
        [&](const Picture& shot) {
            shown = ReadCells(shot, expected.size, gridLines);
            return Matches(expected, shown, gridLines);
        },
        timeout);
    if (matched) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the cells did not come to show what was expected within "
                                       << timeout.count() << " ms\n"
                                       << Differences(expected, shown, gridLines) << "expected:\n"
                                       << Describe(expected) << "shown:\n"
                                       << Describe(shown);
}

// Returns the cells once they have stayed the same, with none unknown, for the quiet time. On a
// timeout it records a failure that does not stop the test and returns the last reading.
CellMap WindowTest::SettledCells(CellSize size, bool gridLines, Milliseconds timeout) {
    // Longer than the slowest step of a search or a path drawing (100 ms).
    constexpr Milliseconds Quiet = 600ms;
    CellMap previous, shown;
    auto since = std::chrono::steady_clock::now();
    const bool settled = session.WaitForScreen(
        [&](const Picture& shot) {
            previous = shown;
            shown = ReadCells(shot, size, gridLines);
            // A change or an unreadable cell restarts the count: if a cell changes after 500 ms of
            // quiet, another full 600 ms must pass.
            if (!(shown == previous) || shown.Count(Look::Unknown) != 0) {
                since = std::chrono::steady_clock::now();
                return false;
            }
            return std::chrono::steady_clock::now() - since >= Quiet;
        },
        timeout);
    EXPECT_TRUE(settled) << "the cells did not settle; last shown:\n" << Describe(shown);
    return shown;
}
