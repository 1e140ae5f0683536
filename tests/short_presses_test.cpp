// Presses too short for any read to find held: a click or a tap pressed and
// released between two device reads acts as a press held for one frame would,
// once, on the title, the switches, the pattern keys, key 1 and the alerts.
#include "program_fixture.h"

#include <string>

namespace {

// Sends taps that start and end between two device reads and checks that each has the effect of
// one press, no more and no less. Two tests run a held press beside the tap and expect the same
// result from both. The step tests go through OpenAndSearch, which queues the whole script first
// and then puts a start and a finish into the program's state before the search click is played.
constexpr int ShowButton = 2;
constexpr Point SearchButton{1150, 425};
constexpr Point StepByStepSwitch{1150, 475};
constexpr int ClosedSmall = 40, OpenSmall = 42;
constexpr int MissingStartAlert = 30;

class ShortPressTest : public ProgramTest {
  protected:
    // The first frame, the search clicked for a frame with the pointer left
    // on it and three idle frames; `tail` goes on from there.
    template <typename Tail> void OpenAndSearch(Tail tail) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
        script.Buttons(0).Frames(3);
        tail(script);
        OpenGridScreen(script);
        // Plays only the opening frame. The start and finish must be in place before the next
        // pass, which clicks search; without them the missing-start alert comes up instead. Each
        // one needs both its cell and its column and row.
        ASSERT_TRUE(Passes(1));
        program.cellGrid[2][2] = CellStart;
        program.startColumn = program.startRow = 2;
        program.cellGrid[9][9] = CellFinish;
        program.finishColumn = program.finishRow = 9;
    }
};

TEST_F(ShortPressTest, AClickOnShowOpensTheGridScreen) {
    Script script;
    script.MoveTo(600, 300).Frames(4).TapButtons(MouseLeft).Frames(3);
    RunWholeProgram(script);
    EXPECT_EQ(program.screenState, StateGrid);
    EXPECT_EQ(FrameAt(4).Sprite(ShowButton)->image, 3);
    EXPECT_EQ(FrameAt(5).Sprite(ShowButton), nullptr);
}

TEST_F(ShortPressTest, AClickFlipsASwitchOnceLikeAHeldPress) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "held");
        Script script;
        script.MoveTo(StepByStepSwitch.x, StepByStepSwitch.y).Frames(2);
        if (tap) {
            script.TapButtons(MouseLeft).Frames(4);
        } else {
            script.Buttons(MouseLeft).Reads(500).Buttons(0).Frames(4);
        }
        OpenGridScreen(script);
        ASSERT_FALSE(Passes(10));
        // A second flip would bring the switch back to 0.
        EXPECT_EQ(program.stepByStep, 1);
        EXPECT_EQ(LastFrame().Sprite(32)->image, 13);
    }
}

TEST_F(ShortPressTest, ATapOfKeyOneTakesOneStep) {
    OpenAndSearch([](Script& script) { script.TapKeys({ScanKey1}).Frames(6); });
    program.stepByStep = 1;
    EXPECT_FALSE(Passes(1));
    EXPECT_EQ(LastFrame().CountImage(ClosedSmall), 1) << "only the start was expanded";
    // The start at (2, 2) has all its neighbours inside the grid: columns 1 to 3 by rows 1 to 3,
    // less the start itself, make 8.
    EXPECT_EQ(LastFrame().CountImage(OpenSmall), 8);
}

TEST_F(ShortPressTest, TwoTapsOfKeyOneTakeTwoSteps) {
    OpenAndSearch(
        [](Script& script) { script.TapKeys({ScanKey1}).Frames(3).TapKeys({ScanKey1}).Frames(3); });
    program.stepByStep = 1;
    EXPECT_FALSE(Passes(1));
    EXPECT_EQ(LastFrame().CountImage(ClosedSmall), 2);
}

TEST_F(ShortPressTest, ATapOfKeyFourAddsOneBatchLikeAHeldPress) {
    int walls[2] = {0, 0};
    for (bool tap : {false, true}) {
        Script script;
        script.MoveTo(5, 5).Frames(2);
        if (tap) {
            script.TapKeys({ScanKey4}).Frames(3);
        } else {
            script.Keys({ScanKey4}).Frames(1).Keys({}).Frames(2);
        }
        RunGridScreen(script);
        // Index 0 is the held press and 1 the tap. Both scripts wait two frames before the key,
        // since the timer seeds the walls.
        walls[tap] = CountCells(CellWall, SmallGeometry);
    }
    EXPECT_GT(walls[0], 100);
    EXPECT_EQ(walls[1], walls[0]) << "the same batch, from the same seed";
}

TEST_F(ShortPressTest, ATapOfEnterClosesTheAlert) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, SearchButton.x, SearchButton.y, MouseLeft);
    script.Buttons(0).Frames(3).TapKeys({ScanEnter}).Frames(4);
    // No start is placed here, so the search click raises the alert.
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    EXPECT_FALSE(Passes(10));
    bool shown = false;
    for (const Frame& frame : Frames()) {
        // Looks through all kept frames, because the alert is gone again by the last one.
        shown = shown || frame.Sprite(MissingStartAlert) != nullptr;
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(LastFrame().Sprite(MissingStartAlert), nullptr) << "closed by the tap";
    EXPECT_GE(Session().FramesPresented(), 1 + 1 + 3 + 3) << "the grid screen went on";
}

} // namespace
