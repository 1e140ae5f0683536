// The fixture of the window tests: each test gets its own X server and its
// own run of the program, already showing the title screen, and the steps a
// user takes, each waiting for what the screen shows rather than sleeping.
#pragma once

#include "cell_looks.h"
#include "program_pictures.h"
#include "screen_layout.h"
#include "window_session.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

using Cell = std::pair<int, int>; // column, row

// How long a screen may take to show what a step should bring, and an
// ending program to be gone. Generous: on a loaded machine a step can take
// seconds, and a deadline costs time only when something is wrong.
constexpr Milliseconds ScreenTimeout = 15000ms;
constexpr Milliseconds ExitTimeout = 15000ms;

// Seconds since a moment, for timing what the program does.
double SecondsSince(std::chrono::steady_clock::time_point start);

// The title screen: its background with both buttons in these pictures.
bool TitleShown(const Picture& shot, int showImage = Image::ShowUp, int exitImage = Image::ExitUp);
// The grid screen's background of this cell size (the strip above the grid).
bool GridScreenShown(const Picture& shot, CellSize size);
// A picture of the program shown with its top-left at (x, y).
bool PictureShown(const Picture& shot, int image, int x, int y);
// The step-by-step switch showing itself on (its sprite sits a pixel below
// the rectangle's top).
bool StepByStepOnShown(const Picture& shot);
// A size or speed button showing itself chosen or not; its digit is drawn
// over the picture, so only the rows above the digit are compared.
bool ChoiceShown(const Picture& shot, const ButtonRect& button, bool chosen);

// A long run: a search over the big cells' serpentine from (1, 1) to
// (1, 9). Every way there passes the gaps at (20, 2), (1, 4), (20, 6) and
// (1, 8), 19 steps apart, and then steps down once: at least 77 steps, so
// at least 77 expansions and 76 path cells, each with its delay.
constexpr Cell RunStart = {1, 1};
constexpr Cell RunFinish = {1, 9};
constexpr int SerpentineWalls = 114;
constexpr int LeastExpansions = 77;
constexpr int LeastPathCells = 76;

class WindowTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

  public:
    // Clicks the title's Show button and waits for the grid screen.
    void OpenGrid();
    void ClickButton(const ButtonRect& button);
    void ClickCell(CellSize size, Cell cell);
    // Presses the left button on the first cell and moves through the
    // others, waiting at each until it shows a wall, then releases.
    void DragWalls(CellSize size, const std::vector<Cell>& cells, bool gridLines = true);
    void PlaceStart(CellSize size, Cell cell);
    void PlaceFinish(CellSize size, Cell cell);
    // Clicks Big and waits for the big grid, all cells empty.
    void SwitchToBigCells();
    // From the title: the serpentine run set up at these speeds (1 to 4),
    // waiting until the grid shows its walls, start and finish.
    void PrepareSerpentineRun(int searchSpeed, int pathSpeed);

  protected:
    // What the cells show now.
    CellMap ShownCells(CellSize size, bool gridLines = true);
    // Waits until the cells show the expected map.
    testing::AssertionResult WaitForCells(const CellMap& expected, bool gridLines = true,
                                          Milliseconds timeout = ScreenTimeout);
    // Waits until the grid has stopped changing: the same map, with no cell
    // unknown, in every read for a while.
    CellMap SettledCells(CellSize size, bool gridLines = true,
                         Milliseconds timeout = ScreenTimeout);

    // The program's end, if it comes within timeout.
    std::optional<ProcessEnd> WaitForExit(Milliseconds timeout = ExitTimeout) {
        return session.Program().WaitForEnd(timeout);
    }

    WindowSession session;
    std::string logFile;
    // Set by a test's own fixture before SetUp: how the program is started,
    // and whether it must have shown the title, unscaled, by the time the
    // test begins.
    SessionOptions sessionOptions;
    bool awaitTitle = true;
};
