// The search as the user sees it: the alerts, the open, closed and current
// cells pass by pass, the pacing by speed or by key 1, the detailed view.
#include "program_fixture.h"

namespace {

constexpr Point SearchButton{1150, 425};
constexpr Point StepByStepSwitch{1150, 475};
constexpr int CurrentSmall = 41, CurrentBig = 51;
constexpr int ClosedSmall = 40, OpenSmall = 42, RoadSmall = 39;

class AStarDisplayTest : public ProgramTest {
  protected:
    // The first frame, then the search button clicked for one frame and
    // released with the pointer left on it; `then` goes on from there.
    void OpenAndSearch(Script then, HeadlessOptions options = {}) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
        for (const Script::Segment& segment : then.Segments()) {
            script.MoveTo(segment.input.x, segment.input.y)
                .Buttons(segment.input.buttons)
                .Keys(segment.input.keys);
            segment.countsReads ? script.Reads(segment.count) : script.Frames(segment.count);
        }
        OpenGridScreen(script, options);
        ASSERT_TRUE(Passes(1));
    }

    void PlaceStartAndFinish(int sc, int sr, int fc, int fr) {
        program.cellGrid[sc][sr] = CellStart;
        program.startColumn = sc, program.startRow = sr;
        program.cellGrid[fc][fr] = CellFinish;
        program.finishColumn = fc, program.finishRow = fr;
    }

    std::vector<int> WaitLengths() {
        std::vector<int> lengths;
        for (const Wait& wait : Session().Waits()) {
            lengths.push_back(wait.milliseconds);
        }
        return lengths;
    }
};

// Pointer on the search button with no buttons held.
Script Idle(int frames) {
    return Script().MoveTo(SearchButton.x, SearchButton.y).Frames(frames);
}

TEST_F(AStarDisplayTest, TheAlertsSayWhatIsMissingUntilEnter) {
    struct Missing {
        bool start, finish;
        int sprite, image;
    };
    for (const Missing missing : {Missing{true, true, 30, 53}, Missing{true, false, 30, 53},
                                  Missing{false, true, 31, 54}}) {
        Script then = Idle(4);
        then.Keys({ScanEnter}).Frames(1).Keys({}).Frames(2);
        OpenAndSearch(then);
        if (!missing.start) {
            program.startColumn = program.startRow = 3;
        }
        if (!missing.finish) {
            program.finishColumn = program.finishRow = 9;
        }
        ASSERT_TRUE(Passes(2));
        bool shown = false;
        for (const Frame& frame : Frames()) {
            if (const DrawnSprite* alert = frame.Sprite(missing.sprite)) {
                shown = true;
                EXPECT_EQ(alert->image, missing.image);
                EXPECT_EQ(alert->x, 325);
                EXPECT_EQ(alert->y, 300);
            }
            EXPECT_EQ(frame.Sprite(31) != nullptr && missing.sprite == 30, false)
                << "with neither placed only the missing-start alert shows";
        }
        EXPECT_TRUE(shown);
        EXPECT_EQ(CheckSpriteExists(missing.sprite), 0);
        EXPECT_TRUE(Session().Waits().empty()) << "no search ran";
    }
}

TEST_F(AStarDisplayTest, TheWorkedExampleEndsInItsPathDrawnFromTheStartsEnd) {
    OpenAndSearch(Idle(40));
    PlaceStartAndFinish(1, 1, 4, 3);
    program.cellGrid[2][2] = CellWall;
    program.searchSpeed = 4;
    program.pathSpeed = 1;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[1][2], 18);
    EXPECT_EQ(program.cellGrid[2][3], 19);
    EXPECT_EQ(program.cellGrid[3][3], 16);
    EXPECT_EQ(program.cellGrid[4][3], 16);
    EXPECT_EQ(program.pathOrder[1][2], 3);
    EXPECT_EQ(program.pathOrder[2][3], 2);
    EXPECT_EQ(program.pathOrder[3][3], 1);
    EXPECT_EQ(program.pathOrder[1][1], 0);
    EXPECT_EQ(program.pathOrder[0][0], 0);
    // Four expansions at 5 ms, then three path cells at 100 ms.
    EXPECT_EQ(WaitLengths(), (std::vector<int>{5, 5, 5, 5, 100, 100, 100}));
    // The road goes down from the start's end: (1, 2), (2, 3), (3, 3).
    std::vector<int> drawn;
    for (const Wait& wait : Session().Waits()) {
        if (wait.milliseconds == 100) {
            drawn.push_back(wait.frame);
        }
    }
    ASSERT_EQ(drawn.size(), 3u);
    // A wait's frame is the count of frames presented before it: the frame
    // presented just after the first road cell was placed.
    const Frame& afterFirst = FrameAt(drawn[0]);
    EXPECT_EQ(afterFirst.Sprite(CellSprite(1, 2))->image, RoadSmall);
    EXPECT_NE(afterFirst.Sprite(CellSprite(2, 3))->image, RoadSmall);
    EXPECT_EQ(CheckSpriteExists(CurrentSmall), 0) << "the current marker goes after the loop";
}

TEST_F(AStarDisplayTest, TheWaitsFollowTheSearchSpeed) {
    const int delays[] = {100, 70, 30, 5};
    for (int speed = 1; speed <= 4; ++speed) {
        OpenAndSearch(Idle(40));
        PlaceStartAndFinish(2, 2, 5, 2);
        program.searchSpeed = speed;
        ASSERT_TRUE(Passes(1));
        const std::vector<int> lengths = WaitLengths();
        // Three expansions along the row, then two path cells at speed 1.
        EXPECT_EQ(lengths, (std::vector<int>{delays[speed - 1], delays[speed - 1],
                                             delays[speed - 1], 100, 100}))
            << "speed " << speed;
    }
}

TEST_F(AStarDisplayTest, APathOfKCellsCostsKFramesAndKDelays) {
    OpenAndSearch(Idle(80));
    PlaceStartAndFinish(1, 5, 21, 5);
    program.stepByStep = 0;
    program.searchSpeed = 4;
    program.pathSpeed = 4;
    ASSERT_TRUE(Passes(1));
    int pathDelays = 0;
    for (const Wait& wait : Session().Waits()) {
        pathDelays += wait.milliseconds == 5;
    }
    // 20 expansions and 19 path cells, all at 5 ms.
    EXPECT_EQ(pathDelays, 20 + 19);
    const auto& waits = Session().Waits();
    for (size_t i = 21; i < waits.size(); ++i) {
        EXPECT_EQ(waits[i].frame, waits[i - 1].frame + 1) << "one frame per path cell";
    }
}

TEST_F(AStarDisplayTest, TheCurrentMarkerStartsAtPriorityZeroThenTwoThenGoes) {
    OpenAndSearch(Idle(40));
    PlaceStartAndFinish(2, 2, 6, 2);
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    std::vector<const DrawnSprite*> markers;
    for (const Frame& frame : Frames()) {
        if (const DrawnSprite* marker = frame.Sprite(CurrentSmall)) {
            markers.push_back(marker);
        }
    }
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0]->priority, 0);
    EXPECT_EQ(markers[0]->x, CellX(2, 20)) << "first on the start";
    EXPECT_EQ(markers[1]->priority, 2);
    EXPECT_EQ(markers[1]->x, CellX(3, 20));
    EXPECT_EQ(markers[2]->priority, 2);
    EXPECT_EQ(markers[2]->x, CellX(4, 20));
    EXPECT_EQ(CheckSpriteExists(CurrentSmall), 0);
}

TEST_F(AStarDisplayTest, StepByStepWithoutKeysPresentsFramesAndExpandsNothing) {
    OpenAndSearch(Idle(30));
    PlaceStartAndFinish(2, 2, 6, 6);
    program.stepByStep = 1;
    EXPECT_FALSE(Passes(1));
    // Every frame of the script: the first, the click's and the thirty idle.
    EXPECT_EQ(Session().FramesPresented(), 1 + 1 + 30);
    EXPECT_TRUE(Session().Waits().empty());
    for (const Frame& frame : Frames()) {
        EXPECT_EQ(frame.CountImage(ClosedSmall), 0);
        EXPECT_EQ(frame.Sprite(CurrentSmall), nullptr);
    }
}

TEST_F(AStarDisplayTest, KeyOneExpandsExactlyOnceWhenReleased) {
    Script then = Idle(3);
    then.Keys({ScanKey1}).Reads(200).Keys({}).Frames(6);
    OpenAndSearch(then);
    PlaceStartAndFinish(2, 2, 9, 9);
    program.stepByStep = 1;
    EXPECT_FALSE(Passes(1));
    EXPECT_EQ(LastFrame().CountImage(ClosedSmall), 1) << "only the start was expanded";
    EXPECT_EQ(LastFrame().CountImage(OpenSmall), 8);
    EXPECT_TRUE(Session().Waits().empty()) << "no delay in step-by-step mode";
}

TEST_F(AStarDisplayTest, KeyOneHeldHaltsAContinuousSearch) {
    Script then = Idle(3);
    then.Keys({ScanKey1}).Reads(100000);
    OpenAndSearch(then);
    PlaceStartAndFinish(2, 2, 20, 20);
    program.searchSpeed = 4;
    EXPECT_FALSE(Passes(1));
    const int frames = Session().FramesPresented();
    // The key arrived after three passes, a frame and a delay each: the
    // search stopped there and presented nothing more.
    EXPECT_EQ(frames, 1 + 1 + 3);
    EXPECT_EQ(Session().Waits().size(), 3u);
}

TEST_F(AStarDisplayTest, TheSwitchChangesTheModeInTheSamePass) {
    Script then = Idle(3);
    then.MoveTo(StepByStepSwitch.x, StepByStepSwitch.y).Frames(1);
    then.Buttons(MouseLeft).Reads(50).Buttons(0).Frames(10);
    OpenAndSearch(then);
    PlaceStartAndFinish(2, 2, 40, 25);
    program.searchSpeed = 4;
    EXPECT_FALSE(Passes(1));
    EXPECT_EQ(program.stepByStep, 1);
    // A delay for each frame before the press: the three idle ones and the
    // one that moved the pointer onto the switch.
    EXPECT_EQ(Session().Waits().size(), 3u + 1u);
    EXPECT_EQ(LastFrame().Sprite(32)->image, 13);
}

TEST_F(AStarDisplayTest, TheDetailedViewWritesCostsIntoBigCellsOnly) {
    for (const bool big : {true, false}) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        if (big) {
            Pass(script, 215, 715, MouseLeft);
        }
        Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
        script.Buttons(0).Frames(3).Keys({ScanKey1}).Reads(100).Keys({}).Frames(4);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(big ? 2 : 1));
        PlaceStartAndFinish(2, 2, 5, 2);
        program.stepByStep = 1;
        program.detailedView = 1;
        EXPECT_FALSE(Passes(1));
        const int px = big ? 50 : 20;
        bool costsShown = false;
        for (const Frame& frame : Frames()) {
            const DrawnText* g = frame.TextAt(CellX(2, px), CellY(2, px));
            if (g != nullptr) {
                costsShown = true;
                // Before the first expansion the start is open with its
                // estimate, 30, as its total.
                EXPECT_EQ(g->text, "0");
                EXPECT_EQ(frame.TextAt(CellX(2, px) + 25, CellY(2, px))->text, "30");
                EXPECT_EQ(frame.TextAt(CellX(2, px) + 25, CellY(2, px) + 35)->text, "30");
                break;
            }
        }
        EXPECT_EQ(costsShown, big);
        if (big) {
            // After the expansion (3, 2) is open: 10 so far, 20 to go, code 16.
            const Frame& after = LastFrame();
            EXPECT_EQ(after.TextAt(CellX(3, px), CellY(2, px))->text, "10");
            EXPECT_EQ(after.TextAt(CellX(3, px) + 25, CellY(2, px))->text, "20");
            EXPECT_EQ(after.TextAt(CellX(3, px), CellY(2, px) + 35)->text, "16");
            EXPECT_EQ(after.TextAt(CellX(2, px), CellY(2, px)), nullptr)
                << "the closed start shows no numbers";
        }
    }
}

TEST_F(AStarDisplayTest, ThePicturesFollowTheNumbersByOnePass) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 215, 715, MouseLeft);
    Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
    script.Buttons(0).Frames(40);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(2));
    PlaceStartAndFinish(2, 2, 8, 2);
    program.detailedView = 1;
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    // The frame whose texts first show (4, 2) open shows its open picture
    // only in the next one.
    const int px = 50;
    int numbersAt = -1, pictureAt = -1;
    for (const Frame& frame : Frames()) {
        if (numbersAt < 0 && frame.TextAt(CellX(4, px), CellY(2, px)) != nullptr) {
            numbersAt = frame.index;
        }
        if (pictureAt < 0 && frame.Sprite(CellSprite(4, 2)) != nullptr &&
            frame.Sprite(CellSprite(4, 2))->image == 52) {
            pictureAt = frame.index;
        }
    }
    ASSERT_GE(numbersAt, 0);
    EXPECT_EQ(pictureAt, numbersAt + 1);
}

TEST_F(AStarDisplayTest, ABoxedInStartShowsTheNoPathAlertAtOnce) {
    Script then = Idle(5);
    then.Keys({ScanEnter}).Frames(1).Keys({}).Frames(2);
    OpenAndSearch(then);
    PlaceStartAndFinish(1, 1, 9, 9);
    program.cellGrid[2][1] = program.cellGrid[1][2] = program.cellGrid[2][2] = CellWall;
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    bool alert = false;
    for (const Frame& frame : Frames()) {
        alert |= frame.Sprite(35) != nullptr && frame.Sprite(35)->image == 55;
    }
    EXPECT_TRUE(alert);
    EXPECT_EQ(WaitLengths(), (std::vector<int>{5})) << "one expansion, no path drawn";
    EXPECT_EQ(program.cellGrid[9][9], CellFinish);
}

TEST_F(AStarDisplayTest, EnterHeldWhenNoCellIsLeftDelaysTheAlertUntilItsRelease) {
    Script then;
    then.MoveTo(SearchButton.x, SearchButton.y)
        .Keys({ScanEnter})
        .Frames(6)
        .Keys({})
        .Frames(3)
        .Keys({ScanEnter})
        .Frames(1);
    then.Keys({}).Frames(2);
    OpenAndSearch(then);
    PlaceStartAndFinish(1, 1, 9, 9);
    program.cellGrid[2][1] = program.cellGrid[1][2] = program.cellGrid[2][2] = CellWall;
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    // The one expansion, then a pass without change for each of the six
    // frames with Enter held.
    EXPECT_EQ(WaitLengths(), std::vector<int>(1 + 6, 5));
    int firstAlert = -1;
    for (const Frame& frame : Frames()) {
        if (firstAlert < 0 && frame.Sprite(35) != nullptr) {
            firstAlert = frame.index;
        }
    }
    // The first frame, the click's, six with Enter held, then one more
    // before the alert: in the second frame after the release.
    EXPECT_EQ(firstAlert, 1 + 1 + 6 + 1);
}

TEST_F(AStarDisplayTest, AStartOnTheFinishEndsAtOnceWithAnEmptyPath) {
    OpenAndSearch(Idle(5));
    program.cellGrid[4][4] = CellStart;
    program.startColumn = program.startRow = program.finishColumn = program.finishRow = 4;
    ASSERT_TRUE(Passes(1));
    EXPECT_TRUE(Session().Waits().empty()) << "no expansion, nothing drawn";
    EXPECT_EQ(Session().FramesPresented(), 2) << "no frame inside the search";
    EXPECT_EQ(CheckSpriteExists(35), 0);
    EXPECT_EQ(program.cellGrid[4][4], CellStart);
}

// The first search went from (2, 2) to (6, 2); the finish has since moved
// to (2, 6). Its road numbers must not come back in the second path.
TEST_F(AStarDisplayTest, ASecondSearchDrawsNoRoadOfTheFirst) {
    OpenAndSearch(Idle(40));
    PlaceStartAndFinish(2, 2, 2, 6);
    for (int c = 3; c <= 6; ++c) {
        program.cellGrid[c][2] = 16;
        program.pathOrder[c][2] = c == 6 ? 0 : 6 - c;
        PlaceSprite(CellSprite(c, 2), CellX(c, 20), CellY(2, 20), RoadSmall);
    }
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    // Four expansions down column 2, then its road (2, 3) to (2, 5).
    EXPECT_EQ(WaitLengths(), (std::vector<int>{5, 5, 5, 5, 100, 100, 100}));
    for (const Frame& frame : Frames()) {
        for (int c = 4; c <= 5; ++c) {
            const DrawnSprite* old = frame.Sprite(CellSprite(c, 2));
            EXPECT_TRUE(old == nullptr || old->image != RoadSmall)
                << "old road at " << c << ",2 in frame " << frame.index;
        }
    }
}

// A search reached the finish at (6, 2); then the start moved into a box of
// walls. The next search finds no path, and the finish is the finish again.
TEST_F(AStarDisplayTest, ASearchStartGivesAReachedFinishBack) {
    Script then = Idle(3);
    then.Keys({ScanEnter}).Frames(1).Keys({}).Frames(4);
    OpenAndSearch(then);
    PlaceStartAndFinish(20, 20, 6, 2);
    program.cellGrid[6][2] = 16;
    for (int c = 19; c <= 21; ++c) {
        for (int r = 19; r <= 21; ++r) {
            if (c != 20 || r != 20) {
                program.cellGrid[c][r] = CellWall;
            }
        }
    }
    ASSERT_TRUE(Passes(1));
    ASSERT_EQ(WaitLengths(), (std::vector<int>{100})) << "one expansion, no path";
    EXPECT_EQ(program.cellGrid[6][2], CellFinish);
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(LastFrame().Sprite(CellSprite(6, 2)), nullptr) << "the finish marker alone";
    ASSERT_NE(LastFrame().Sprite(29), nullptr);
    EXPECT_EQ(LastFrame().Sprite(29)->x, CellX(6, 20));
}

TEST_F(AStarDisplayTest, EscapeDuringASearchEndsNothing) {
    OpenAndSearch(Script().MoveTo(SearchButton.x, SearchButton.y).Keys({ScanEscape}).Frames(40));
    PlaceStartAndFinish(2, 2, 6, 2);
    program.searchSpeed = 4;
    EXPECT_FALSE(RunHeadless([] { MainLoop(); })) << "the program ran on";
    EXPECT_EQ(program.screenState, StateGrid);
    EXPECT_EQ(WaitLengths(), (std::vector<int>{5, 5, 5, 5, 100, 100, 100}));
    EXPECT_EQ(LastFrame().CountImage(RoadSmall), 3);
}

TEST_F(AStarDisplayTest, EscapeDuringAnAlertEndsNothing) {
    Script then;
    then.MoveTo(SearchButton.x, SearchButton.y).Keys({ScanEscape}).Frames(5);
    then.Keys({ScanEnter}).Frames(1).Keys({}).Frames(2);
    OpenAndSearch(then);
    EXPECT_FALSE(RunHeadless([] { MainLoop(); })) << "the program ran on";
    EXPECT_EQ(program.screenState, StateGrid);
    // The click's own frame and the five with Escape held; Enter closes it.
    int shown = 0;
    for (const Frame& frame : Frames()) {
        shown += frame.Sprite(30) != nullptr;
    }
    EXPECT_EQ(shown, 1 + 5);
    EXPECT_EQ(LastFrame().Sprite(30), nullptr);
}

TEST_F(AStarDisplayTest, HoldingTheSearchButtonRunsSearchesAgainAndAgain) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    script.MoveTo(SearchButton.x, SearchButton.y).Buttons(MouseLeft).Frames(60);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    PlaceStartAndFinish(2, 2, 5, 2);
    program.searchSpeed = 4;
    program.pathSpeed = 4;
    EXPECT_FALSE(Passes(100));
    // Ten searches in the sixty frames held, each three expansions and two
    // path cells.
    EXPECT_EQ(Session().Waits().size(), 10u * (3u + 2u));
    EXPECT_EQ(program.cellGrid[2][2], CellStart);
}

TEST_F(AStarDisplayTest, AWindowCloseLetsTheSearchFinishWithoutItsDelaysThenEnds) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
    script.Buttons(0).Frames(2).Close().Frames(200);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    PlaceStartAndFinish(1, 1, 30, 1);
    ASSERT_TRUE(RunHeadless([] { MainLoop(); }));
    EXPECT_TRUE(IsDirectionCode(program.cellGrid[30][1]));
    EXPECT_EQ(program.pathOrder[2][1], 28) << "the path was drawn to its end";
    int atOnce = 0;
    for (const Wait& wait : Session().Waits()) {
        atOnce += wait.returnedAtOnce;
    }
    // 29 expansions and 28 path cells; only the two delays before the close
    // took their time.
    EXPECT_EQ(Session().Waits().size(), 29u + 28u);
    EXPECT_EQ(atOnce, 29 + 28 - 2);
    // The clock from 1000: a frame at 60 a second for the first, the click's
    // and each of the 57 steps, and those two delays of 100 ms.
    EXPECT_EQ(Session().FramesPresented(), 1 + 1 + 57);
    EXPECT_EQ(Session().Now(), 1000u + 59 * 1000 / 60 + 2 * 100) << "the other delays were skipped";
}

} // namespace
