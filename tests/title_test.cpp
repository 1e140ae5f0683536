// The title screen: its two buttons follow the pointer and act on a click
// with the left button alone, once it is released.
#include "program_fixture.h"

namespace {

constexpr int ShowButton = 2;
constexpr int ExitButton = 4;

using TitleTest = ProgramTest;

struct Hover {
    int x, y;
    int showImage, exitImage;
};

// The rectangles are strict: a pointer on an edge is outside.
constexpr Hover Hovers[] = {
    {553, 300, 2, 4}, {706, 300, 2, 4}, {600, 273, 2, 4}, {600, 326, 2, 4},
    {554, 274, 3, 4}, {705, 325, 3, 4}, {600, 340, 2, 4}, {600, 356, 2, 4},
    {600, 409, 2, 4}, {554, 357, 2, 5}, {705, 408, 2, 5}, {10, 10, 2, 4},
};

TEST_F(TitleTest, ButtonsShowTheirInsidePictureOnlyStrictlyInside) {
    for (const Hover& hover : Hovers) {
        RunWholeProgram(Script().MoveTo(hover.x, hover.y).Frames(6));
        const Frame& frame = LastFrame();
        EXPECT_EQ(frame.Sprite(ShowButton)->image, hover.showImage) << hover.x << "," << hover.y;
        EXPECT_EQ(frame.Sprite(ExitButton)->image, hover.exitImage) << hover.x << "," << hover.y;
    }
}

TEST_F(TitleTest, AClickOnAnEdgeDoesNothing) {
    for (const Hover& hover : Hovers) {
        if (hover.showImage == 3 || hover.exitImage == 5) {
            continue;
        }
        const bool ended = RunWholeProgram(
            Script().MoveTo(hover.x, hover.y).Frames(4).Buttons(MouseLeft).Frames(5));
        EXPECT_FALSE(ended);
        EXPECT_EQ(program.screenState, StateTitle) << hover.x << "," << hover.y;
    }
}

TEST_F(TitleTest, ShowOpensTheGridScreenAfterTheRelease) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(40);
    script.Buttons(0).Frames(3);
    RunWholeProgram(script);
    EXPECT_EQ(program.screenState, StateGrid);
    // The wait presents nothing: the click is seen in the pass after frame
    // 3, which presents frame 4 with the title's sprites deleted already.
    EXPECT_EQ(FrameAt(4).Sprite(ShowButton)->image, 3);
    EXPECT_EQ(FrameAt(5).Sprite(ShowButton), nullptr);
}

TEST_F(TitleTest, OnlyTheLeftButtonAloneClicks) {
    for (int mask : {MouseRight, MouseLeft | MouseRight, MouseMiddle, MouseFurther}) {
        RunWholeProgram(Script().MoveTo(600, 300).Frames(4).Buttons(mask).Frames(5));
        EXPECT_EQ(program.screenState, StateTitle) << "mask " << mask;
        EXPECT_EQ(LastFrame().Sprite(ShowButton)->image, 3) << "mask " << mask;
    }
}

TEST_F(TitleTest, TheReleaseWaitEndsWhenASecondButtonJoins) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(40);
    script.Buttons(MouseLeft | MouseRight).Frames(3);
    RunWholeProgram(script);
    EXPECT_EQ(program.screenState, StateGrid);
}

TEST_F(TitleTest, TheWaitHoldsTheScreenStillUntilTheRelease) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(100000);
    RunWholeProgram(script);
    // The script ran out inside the wait: no frame after the press.
    EXPECT_EQ(Session().FramesPresented(), 4);
}

TEST_F(TitleTest, APressHeldWhileThePointerMovesOntoShowClicksIt) {
    Script script;
    script.MoveTo(100, 100).Buttons(MouseLeft).Frames(4);
    script.MoveTo(600, 300).Reads(5).Buttons(0).Frames(3);
    RunWholeProgram(script);
    EXPECT_EQ(program.screenState, StateGrid);
}

TEST_F(TitleTest, PressingOnShowAndReleasingElsewhereStillActs) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(3);
    script.MoveTo(100, 100).Reads(10).Buttons(0).Frames(3);
    RunWholeProgram(script);
    EXPECT_EQ(program.screenState, StateGrid);
}

TEST_F(TitleTest, ReturningFromTheGridCreatesTheTitleSpritesAnew) {
    Script script;
    script.MoveTo(600, 300).Frames(4).Buttons(MouseLeft).Reads(10).Buttons(0).Frames(3);
    // The grid screen's exit button, then away from it.
    script.MoveTo(1025, 715).Frames(2).Buttons(MouseLeft).Frames(1).Buttons(0);
    script.MoveTo(10, 10).Frames(6);
    RunWholeProgram(script);
    ASSERT_EQ(program.screenState, StateTitle);
    const Frame& frame = LastFrame();
    ASSERT_EQ(frame.sprites.size(), 3u);
    for (const DrawnSprite& sprite : frame.sprites) {
        EXPECT_EQ(sprite.priority, 0);
    }
    EXPECT_EQ(frame.Sprite(1)->image, 1);
}

} // namespace
