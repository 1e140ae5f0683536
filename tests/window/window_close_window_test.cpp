// Closing the window as a window manager's close button does, in every
// state of the program. A close takes effect when control is back in the
// main loop: at once on the title and the grid screen; a running search or
// path drawing first finishes, without its delays; a step-by-step search,
// an alert and the information panel still wait for their key.
#include "window_fixture.h"

#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

class WindowCloseTest : public WindowTest {
  protected:
    // Closes the window and returns the seconds until the program ended,
    // failing the test unless it ended with code 0.
    double CloseAndAwaitEnd() {
        const auto closed = Clock::now();
        EXPECT_TRUE(session.RequestClose());
        const std::optional<ProcessEnd> end = WaitForExit();
        const double seconds = SecondsSince(closed);
        EXPECT_TRUE(end.has_value())
            << "the program still runs " << seconds << " s after the close";
        if (end) {
            EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
        }
        return seconds;
    }
};

// States that end at once.
struct PlainCase {
    const char* name;
    bool onGridScreen;
};

void PrintTo(const PlainCase& state, std::ostream* out) {
    *out << state.name;
}

class CloseAtOnceTest : public WindowCloseTest, public testing::WithParamInterface<PlainCase> {};

TEST_P(CloseAtOnceTest, EndsWithCodeZero) {
    if (GetParam().onGridScreen) {
        ASSERT_NO_FATAL_FAILURE(OpenGrid());
    }
    const double seconds = CloseAndAwaitEnd();
    std::cout << GetParam().name << ": ended " << seconds << " s after the close\n";
}

const PlainCase PlainCases[] = {
    {"TitleScreen", false},
    {"GridScreen", true},
};

INSTANTIATE_TEST_SUITE_P(WindowClose, CloseAtOnceTest, testing::ValuesIn(PlainCases),
                         [](const testing::TestParamInfo<PlainCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// A run under way: the serpentine run of the fixture.
struct RunCase {
    const char* name;
    int searchSpeed; // 1 to 4
    int pathSpeed;
    bool closeDuringPath; // else during the search
};

void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.name;
}

class CloseDuringRunTest : public WindowCloseTest, public testing::WithParamInterface<RunCase> {};

// Cells of the run seen so far: expanded ones, or path cells while drawing.
int Progress(const CellMap& map, bool path) {
    return path ? map.Count(Look::Road) : map.Count(Look::Closed) + map.Count(Look::Current) + 1;
}

// A close during a search or a path drawing lets the run finish without its
// delays. Proven without racing the screen reads: a run that kept its
// delays could not end before they have passed, however slow the machine
// (load slows the frames, never shortens a delay), and more of the run
// shows after the close than at it, in however few pictures read meanwhile;
// the run left is long enough for several.
TEST_P(CloseDuringRunTest, FinishesWithoutItsDelays) {
    const RunCase& run = GetParam();
    const CellSize big = CellSize::Big;
    ASSERT_NO_FATAL_FAILURE(PrepareSerpentineRun(run.searchSpeed, run.pathSpeed));

    ClickButton(SearchButton);
    CellMap atClose;
    ASSERT_TRUE(session.WaitForScreen(
        [&](const Picture& shot) {
            atClose = ReadCells(shot, big, true);
            return run.closeDuringPath ? atClose.Count(Look::Road) > 0
                                       : Progress(atClose, false) >= 3;
        },
        60000ms))
        << "the run did not get under way:\n"
        << Describe(atClose);
    const int seen = Progress(atClose, run.closeDuringPath);
    ASSERT_EQ(atClose.Count(Look::Road) > 0, run.closeDuringPath)
        << "closed in the wrong part of the run:\n"
        << Describe(atClose);

    // The delays still to come if the close changed nothing.
    const int delay[] = {100, 70, 30, 5};
    const double delaysLeft = run.closeDuringPath
                                  ? (LeastPathCells - seen) * delay[run.pathSpeed - 1] / 1000.0
                                  : ((LeastExpansions - seen) * delay[run.searchSpeed - 1] +
                                     LeastPathCells * delay[run.pathSpeed - 1]) /
                                        1000.0;

    const auto closed = Clock::now();
    ASSERT_TRUE(session.RequestClose());
    // The window stays until the program ends: watch the run go on.
    int mostSeen = seen, mostRoad = 0;
    std::optional<ProcessEnd> end;
    while (!(end = session.Program().WaitForEnd(0ms)) && SecondsSince(closed) < 60) {
        std::string error;
        if (std::optional<Picture> shot = CaptureScreen(session.Display(), &error)) {
            const CellMap shown = ReadCells(*shot, big, true);
            mostSeen = std::max(mostSeen, Progress(shown, run.closeDuringPath));
            mostRoad = std::max(mostRoad, shown.Count(Look::Road));
        }
        std::this_thread::sleep_for(10ms); // leave the X server to the program
    }
    const double seconds = SecondsSince(closed);
    ASSERT_TRUE(end.has_value()) << "the program still runs " << seconds << " s after the close";
    EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
    if (run.closeDuringPath) {
        EXPECT_GT(mostSeen, seen) << "the path drawing did not go on after the close";
    } else {
        EXPECT_GT(mostRoad, 0) << "the search did not come to its path after the close";
    }
    EXPECT_LT(seconds, delaysLeft)
        << "the run took " << seconds << " s to end after the close, as long as its delays alone";
    std::cout << run.name << ": ended " << seconds << " s after the close; " << seen
              << " cells seen at the close, " << mostSeen << " after it; delays left " << delaysLeft
              << " s\n";
}

const RunCase RunCases[] = {
    {"DuringSearchAtSpeed1", 1, 1, false},
    {"DuringPathDrawingAtSpeed1", 4, 1, true},
};

INSTANTIATE_TEST_SUITE_P(WindowClose, CloseDuringRunTest, testing::ValuesIn(RunCases),
                         [](const testing::TestParamInfo<RunCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// States that still wait for their key after the close.
struct WaitingCase {
    const char* name;
    std::function<void(WindowTest&, WindowSession&)> enter;
    const char* key;
    int presses; // the last one ends the wait
};

void PrintTo(const WaitingCase& state, std::ostream* out) {
    *out << state.name;
}

class CloseWhileWaitingTest : public WindowCloseTest,
                              public testing::WithParamInterface<WaitingCase> {};

TEST_P(CloseWhileWaitingTest, WaitsForItsKeyThenEnds) {
    const WaitingCase& state = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenGrid());
    ASSERT_NO_FATAL_FAILURE(state.enter(*this, session));

    // Each wait is watched for three times what the program took to show
    // the state, so a slow machine is given as long to end wrongly.
    const Milliseconds quiet = session.QuietTime();
    const auto closed = Clock::now();
    ASSERT_TRUE(session.RequestClose());
    ASSERT_FALSE(WaitForExit(quiet).has_value()) << "the program ended without its key";
    for (int press = 1; press < state.presses; ++press) {
        session.TapKey(state.key);
        ASSERT_FALSE(WaitForExit(quiet).has_value())
            << "the program ended after " << press << " of " << state.presses << " presses";
    }
    const auto lastPress = Clock::now();
    session.TapKey(state.key);
    const std::optional<ProcessEnd> end = WaitForExit();
    ASSERT_TRUE(end.has_value()) << "the program still runs after the last key";
    EXPECT_TRUE(end->exited && end->code == 0) << end->Describe();
    std::cout << state.name << ": ended " << SecondsSince(lastPress) << " s after the last key, "
              << SecondsSince(closed) << " s after the close\n";
}

// Start (3, 3) and finish (6, 3) on an empty grid: three expansions, one
// per press of key 1, the last of which picks the finish.
void StepByStepSearch(WindowTest& test, WindowSession& session) {
    test.PlaceStart(CellSize::Small, {3, 3});
    test.PlaceFinish(CellSize::Small, {6, 3});
    session.Click(StepByStepSwitch.CentreX(), StepByStepSwitch.CentreY());
    ASSERT_TRUE(session.WaitForScreen(StepByStepOnShown, ScreenTimeout));
    test.ClickButton(SearchButton);
    session.TapKey("1");
    ASSERT_TRUE(session.WaitForScreen(
        [](const Picture& shot) {
            return ReadCells(shot, CellSize::Small, true).Count(Look::Open) == 8;
        },
        ScreenTimeout))
        << "the first press did not expand the start";
}

void MissingStartAlert(WindowTest& test, WindowSession& session) {
    test.ClickButton(SearchButton);
    ASSERT_TRUE(session.WaitForScreen(
        [](const Picture& shot) { return PictureShown(shot, Image::AlertStart, AlertX, AlertY); },
        ScreenTimeout));
}

void InformationPanel(WindowTest& test, WindowSession& session) {
    test.ClickButton(InfoButton);
    ASSERT_TRUE(session.WaitForScreen(
        [](const Picture& shot) {
            return PictureShown(shot, Image::InfoPanel, InfoPanelX, InfoPanelY);
        },
        ScreenTimeout));
}

const WaitingCase WaitingCases[] = {
    {"StepByStepSearch", StepByStepSearch, "1", 2},
    {"Alert", MissingStartAlert, "Return", 1},
    {"InformationPanel", InformationPanel, "Return", 1},
};

INSTANTIATE_TEST_SUITE_P(WindowClose, CloseWhileWaitingTest, testing::ValuesIn(WaitingCases),
                         [](const testing::TestParamInfo<WaitingCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

} // namespace
