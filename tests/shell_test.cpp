// How the program starts, goes from screen to screen and ends.
#include "program_fixture.h"

#include <string>

namespace {

// Plays scripted mouse, key and window input into the whole program and checks which frames it
// presents, which screen it is on and how it ends. RunWholeProgram gives true when the program
// ended by itself and false when the script ran out first, so scripts that expect an end carry
// spare frames. The number of frames presented then pins down the pass in which the end came.
constexpr int TitleBackground = 1;
// An image number, not a sprite number. Sprite 1 is the background on the grid screen too, so only
// its image tells the screens apart: 1 for the title, 8 for the grid.
constexpr int TitleBackgroundImage = 1;
constexpr int ShowButton = 2;

using ShellTest = ProgramTest;

TEST_F(ShellTest, SetsUpLoadsThenShowsTheTitleFromTheThirdPass) {
    ASSERT_FALSE(RunWholeProgram(Script().MoveTo(10, 10).Frames(6)));
    for (int frame = 0; frame < FirstTitleFrameShown; ++frame) {
        EXPECT_TRUE(FrameAt(frame).sprites.empty()) << "frame " << frame;
    }
    const Frame& title = FrameAt(FirstTitleFrameShown);
    ASSERT_EQ(title.sprites.size(), 3u);
    EXPECT_EQ(title.sprites[0].sprite, TitleBackground);
    EXPECT_EQ(title.Sprite(ShowButton)->image, 2);
    EXPECT_EQ(title.Sprite(4)->image, 4);
    for (const DrawnSprite& sprite : title.sprites) {
        EXPECT_EQ(sprite.priority, 0);
    }
}

TEST_F(ShellTest, EscapeHeldWhenTheImagesAreLoadedEndsBeforeTheTitleShows) {
    ASSERT_TRUE(RunWholeProgram(Script().Keys({ScanEscape}).Frames(20)));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Session().FramesPresented(), 2);
}

TEST_F(ShellTest, EscapeOnTheTitleEndsTheProgram) {
    ASSERT_TRUE(RunWholeProgram(Script().Frames(5).Keys({ScanEscape}).Frames(20)));
    EXPECT_EQ(exitCode, 0);
    // The pass that finds Escape presents nothing, so the count stays at the 5 frames before it.
    // The exit button differs: its pass still presents one.
    EXPECT_EQ(Session().FramesPresented(), 5);
    EXPECT_NE(LastFrame().Sprite(TitleBackground), nullptr)
        << "the title stays the last thing shown";
}

TEST_F(ShellTest, EscapeOnTheGridScreenEndsNothing) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(10).Buttons(0).Frames(3);
    script.MoveTo(20, 20).Keys({ScanEscape}).Frames(30);
    EXPECT_FALSE(RunWholeProgram(script));
    EXPECT_EQ(program.screenState, StateGrid);
}

TEST_F(ShellTest, EscapeHeldWhileTheGridExitIsClickedEndsTheProgram) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(10).Buttons(0).Frames(3);
    // One frame with the pointer on the exit comes first, then the click and Escape arrive
    // together. The exit sets the title state, and Escape ends the program before the title is
    // drawn.
    script.MoveTo(1025, 715).Frames(1).Buttons(MouseLeft).Keys({ScanEscape}).Frames(1);
    script.Buttons(0).Frames(20);
    ASSERT_TRUE(RunWholeProgram(script));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(program.screenState, StateTitle);
    // The exit's own pass is the last: no frame showed the title again.
    EXPECT_EQ(LastFrame().CountImage(TitleBackgroundImage), 0);
    EXPECT_EQ(LastFrame().Sprite(1)->image, 8) << "the grid screen's background";
}

TEST_F(ShellTest, WindowCloseOnTheTitleEndsAtTheTopOfTheNextPass) {
    ASSERT_TRUE(RunWholeProgram(Script().MoveTo(10, 10).Frames(5).Close().Frames(50)));
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Session().FramesPresented(), 5);
}

TEST_F(ShellTest, ExitButtonEndsTheProgramInTheSamePass) {
    Script script;
    script.MoveTo(600, 380).Frames(4).Buttons(MouseLeft).Reads(30).Buttons(0).Frames(20);
    ASSERT_TRUE(RunWholeProgram(script));
    EXPECT_EQ(exitCode, 0);
    // The press is first seen in the pass after frame 3; that pass presents
    // frame 4 and ends the program.
    EXPECT_EQ(Session().FramesPresented(), 5);
}

TEST_F(ShellTest, AFailedStartSaysWhyAndExitsWithOne) {
    HeadlessOptions options;
    options.failStart = true;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(RunWholeProgram(Script().Frames(5), options));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Session().FramesPresented(), 0);
    EXPECT_NE(error.find("cannot open the window"), std::string::npos) << error;
    // One newline means the whole message is a single line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

TEST_F(ShellTest, TheRandomGeneratorIsSeededFromTheTimerEveryPass) {
    // Two runs whose clocks start apart give different random walls.
    auto randomWalls = [&](uint32_t startTime) {
        HeadlessOptions options;
        options.startTime = startTime;
        RunGridScreen(Script().Frames(2).Keys({ScanKey4}).Frames(1).Keys({}).Frames(1), options);
        int walls = 0;
        uint64_t fingerprint = 0;
        for (int c = 1; c <= 50; ++c) {
            for (int r = 1; r <= 30; ++r) {
                if (program.cellGrid[c][r] == CellWall) {
                    ++walls;
                    // Mixes in each wall's position, in scan order. Rows stay below 100, so c *
                    // 100 + r is different for every cell, and unsigned overflow simply wraps.
                    fingerprint = fingerprint * 31 + c * 100 + r;
                }
            }
        }
        // Without walls both fingerprints would be 0 and the equality below would hold for
        // nothing.
        EXPECT_GT(walls, 100);
        return fingerprint;
    };
    EXPECT_EQ(randomWalls(5000), randomWalls(5000));
    EXPECT_NE(randomWalls(5000), randomWalls(7000));
}

} // namespace
