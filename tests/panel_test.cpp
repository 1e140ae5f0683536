// The side panel and the bottom bar: settings chosen with the mouse, shown
// by their buttons' pictures, and the texts written over them.
#include "program_fixture.h"

#include <string>

namespace {

// Sprite numbers, as are the two on the next line. A switch has its own sprite, apart from what it
// turns on: 25 is the grid lines button and 26 the overlay.
constexpr int StepByStepSwitch = 32, DetailedSwitch = 56, GridLinesSwitch = 25;
constexpr int GridLines = 26, InfoPanel = 27;

using PanelTest = ProgramTest;

// One click and its result: the click at (x, y) must turn *setting from before into value, after
// which the button's sprite shows image.
struct Choice {
    const char* what;
    int x, y;
    int32_t* setting;
    int32_t before, value;
    int sprite, image;
};

TEST_F(PanelTest, ToolAndSpeedButtonsChooseTheirSettingAndShowIt) {
    // In each row before differs from value, so a click that did nothing would fail the check.
    const Choice choices[] = {
        {"wall tool", 1100, 70, &program.editTool, ToolFinish, ToolWall, 4, 17},
        {"start tool", 1100, 120, &program.editTool, ToolWall, ToolStart, 5, 19},
        {"finish tool", 1100, 170, &program.editTool, ToolWall, ToolFinish, 6, 21},
        {"search speed 3", 1180, 285, &program.searchSpeed, 1, 3, 9, 15},
        {"search speed 4", 1220, 285, &program.searchSpeed, 1, 4, 10, 15},
        {"path speed 2", 1150, 380, &program.pathSpeed, 1, 2, 12, 15},
        {"path speed 4", 1220, 380, &program.pathSpeed, 1, 4, 14, 15},
    };
    for (const Choice& choice : choices) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        Pass(script, choice.x, choice.y, MouseLeft);
        script.Buttons(0).Frames(3);
        OpenGridScreen(script);
        // Pass 0 runs before the old value is written, so that opening the screen cannot overwrite
        // it. The click comes in pass 1, and two further passes bring the new picture into a
        // presented frame.
        ASSERT_TRUE(Passes(1));
        *choice.setting = choice.before;
        ASSERT_TRUE(Passes(3));
        EXPECT_EQ(*choice.setting, choice.value) << choice.what;
        EXPECT_EQ(LastFrame().Sprite(choice.sprite)->image, choice.image) << choice.what;
    }
}

TEST_F(PanelTest, TheSpeedButtonsLieOverTheCaptions) {
    OpenGridScreen(Script().MoveTo(5, 5).Frames(4));
    // The first pass creates the sprites at priority 0, and their own priority holds only from the
    // next one, so the frame to check is a later one.
    ASSERT_TRUE(Passes(3));
    const Frame& shown = LastFrame();
    EXPECT_EQ(shown.Sprite(7)->priority, 2);
    EXPECT_EQ(shown.Sprite(7)->image, 15) << "search speed 1 is chosen at the start";
    EXPECT_EQ(shown.Sprite(8)->image, 14);
    // The caption stays at 0, below the buttons at 2, and is therefore drawn first.
    EXPECT_EQ(shown.Sprite(15)->priority, 0);
}

TEST_F(PanelTest, TheCoordinatesShowAsNumbersAndZeroWhenNotPlaced) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 1100, 120, MouseLeft);
    Pass(script, CellCentreX(12, 20), CellCentreY(7, 20), MouseLeft);
    script.Buttons(0).Frames(2);
    Pass(script, 1100, 170, MouseLeft); // finish tool
    // The finish at (7, 12) mirrors the start at (12, 7), so a mix-up of column and row, or of
    // start and finish, would show in the texts.
    Pass(script, CellCentreX(7, 20), CellCentreY(12, 20), MouseLeft);
    script.Buttons(0).Frames(2);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(2));
    for (const Point at : {Point{80, 699}, Point{99, 699}, Point{80, 724}, Point{99, 724}}) {
        ASSERT_NE(LastFrame().TextAt(at.x, at.y), nullptr);
        EXPECT_EQ(LastFrame().TextAt(at.x, at.y)->text, "0");
    }
    // Texts come before the cell editing: the start shows one frame later.
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(LastFrame().TextAt(80, 699)->text, "12");
    EXPECT_EQ(LastFrame().TextAt(99, 699)->text, "7");
    EXPECT_EQ(LastFrame().TextAt(80, 724)->text, "0");
    EXPECT_EQ(LastFrame().TextAt(99, 724)->text, "0");
    // The finish is placed in pass 6, so its numbers first appear in pass 7, the last one run
    // here.
    ASSERT_TRUE(Passes(4));
    EXPECT_EQ(LastFrame().TextAt(80, 699)->text, "12");
    EXPECT_EQ(LastFrame().TextAt(99, 699)->text, "7");
    EXPECT_EQ(LastFrame().TextAt(80, 724)->text, "7");
    EXPECT_EQ(LastFrame().TextAt(99, 724)->text, "12");
}

TEST_F(PanelTest, FixedTextsShowInEveryFrame) {
    OpenGridScreen(Script().MoveTo(5, 5).Frames(3));
    ASSERT_TRUE(Passes(3));
    // The first frame is included: texts appear in the frame of the pass that writes them, whereas
    // sprites appear one frame later.
    for (const Frame& frame : Frames()) {
        EXPECT_NE(frame.TextAt(145, 680), nullptr);
        EXPECT_EQ(frame.TextAt(162, 708)->text, "1");
        EXPECT_EQ(frame.TextAt(212, 708)->text, "2");
        EXPECT_EQ(frame.TextAt(1216, 279)->text, "4");
        EXPECT_EQ(frame.TextAt(1108, 374)->text, "1");
        // The mouse rests at (5, 5), away from the buttons, so no hover text may appear.
        EXPECT_EQ(frame.Text("Exit"), nullptr);
    }
    EXPECT_EQ(LastFrame().TextAt(145, 680)->text, "Set Cell Size");
}

struct HoverCase {
    int x, y;
    const char* text; // nullptr: no hover text
};

TEST_F(PanelTest, HoverTextsShowOnlyStrictlyInside) {
    // The edges themselves do not count: for Exit, x = 1000 and 1050 show nothing while 1001 and
    // 1049 do, and y = 690 shows nothing while 739 does. At x = 900, where Detailed and Grid meet,
    // neither shows, and the same holds at 190 between Small and Big.
    const HoverCase cases[] = {
        {899, 715, nullptr},  {900, 715, nullptr},  {875, 715, "Detailed"}, {925, 715, "Grid"},
        {975, 715, "Info"},   {1000, 715, nullptr}, {1001, 715, "Exit"},    {1049, 715, "Exit"},
        {1050, 715, nullptr}, {1025, 690, nullptr}, {1025, 739, "Exit"},    {165, 715, "Small"},
        {215, 715, "Big"},    {190, 715, nullptr},
    };
    const struct {
        const char* text;
        int x, y;
    } hoverTexts[] = {
        {"Detailed", 840, 738}, {"Grid", 910, 738},  {"Info", 960, 738},
        {"Exit", 1010, 738},    {"Small", 146, 738}, {"Big", 203, 738},
    };
    for (const HoverCase& hover : cases) {
        OpenGridScreen(Script().MoveTo(hover.x, hover.y).Frames(3));
        ASSERT_TRUE(Passes(2));
        // All six texts are looked up for each mouse position, so a second text showing beside the
        // expected one would fail too.
        for (const auto& text : hoverTexts) {
            // Compared as strings, because two equal literals need not share an address.
            const bool expected = hover.text != nullptr && std::string(hover.text) == text.text;
            const DrawnText* shown = LastFrame().Text(text.text);
            EXPECT_EQ(shown != nullptr, expected)
                << text.text << " at " << hover.x << "," << hover.y;
            if (shown != nullptr) {
                EXPECT_EQ(shown->x, text.x) << text.text;
                EXPECT_EQ(shown->y, text.y) << text.text;
            }
        }
    }
}

TEST_F(PanelTest, TheButtonsAndCaptionsStandAtTheirPlaces) {
    const struct {
        const char* what;
        int sprite, x, y, image;
    } placed[] = {{"start tool", 5, 1065, 98, 18},
                  {"finish tool", 6, 1065, 146, 20},
                  {"search speed caption", 15, 1065, 220, 22},
                  {"path speed caption", 16, 1065, 315, 23},
                  {"search", 17, 1065, 402, 24},
                  {"delete search", 18, 1065, 500, 25},
                  {"delete path", 19, 1065, 550, 26},
                  {"delete walls", 20, 1065, 600, 27},
                  {"delete all but walls", 21, 1065, 650, 28},
                  {"delete all", 22, 1065, 700, 29},
                  {"information", 23, 950, 690, 32},
                  {"exit", 24, 1000, 690, 33},
                  {"grid lines on", GridLinesSwitch, 900, 690, 30}};
    OpenGridScreen(Script().MoveTo(5, 5).Frames(3));
    // The second pass presents the sprites that the first one placed.
    ASSERT_TRUE(Passes(2));
    for (const auto& at : placed) {
        const DrawnSprite* shown = LastFrame().Sprite(at.sprite);
        ASSERT_NE(shown, nullptr) << at.what;
        EXPECT_EQ(shown->x, at.x) << at.what;
        EXPECT_EQ(shown->y, at.y) << at.what;
        EXPECT_EQ(shown->image, at.image) << at.what;
    }
}

// A setting that flips between 0 and 1, with the sprite that shows its state and the picture for
// each value.
struct Switch {
    const char* what;
    int x, y;
    int32_t* setting;
    int sprite;
    int imageOff, imageOn;
};

TEST_F(PanelTest, EachSwitchFlipsOncePerPressAndTheScreenStandsStill) {
    const Switch switches[] = {
        {"step by step", 1150, 475, &program.stepByStep, StepByStepSwitch, 12, 13},
        {"detailed view", 875, 715, &program.detailedView, DetailedSwitch, 56, 57},
    };
    for (const Switch& flip : switches) {
        Script script;
        script.MoveTo(flip.x, flip.y).Frames(2);
        // The button stays down for 500 mouse reads, not frames. The program reads the mouse until
        // release within one pass, so a long press still flips the setting once.
        script.Buttons(MouseLeft).Reads(500).Buttons(0).Frames(4);
        script.Buttons(MouseLeft).Reads(500).Buttons(0).Frames(3);
        OpenGridScreen(script);
        // Read after the screen is opened, so the test does not depend on which value the switch
        // starts with.
        const int32_t before = *flip.setting;
        ASSERT_TRUE(Passes(3));
        EXPECT_EQ(*flip.setting, 1 - before) << flip.what;
        // Passes 0 and 1 and the pass with the press present one frame each; waiting for the
        // release adds none.
        EXPECT_EQ(Session().FramesPresented(), 3) << "the held press presented nothing";
        ASSERT_TRUE(Passes(2));
        EXPECT_EQ(LastFrame().Sprite(flip.sprite)->image,
                  *flip.setting == 0 ? flip.imageOff : flip.imageOn)
            << flip.what;
        // The second press falls within these passes and flips the setting back.
        ASSERT_TRUE(Passes(3));
        EXPECT_EQ(*flip.setting, before) << flip.what;
    }
}

TEST_F(PanelTest, GridLinesSwitchOffDeletesTheOverlayAndOnCreatesItAtPriorityZero) {
    Script script;
    script.MoveTo(925, 715).Frames(3);
    script.Buttons(MouseLeft).Reads(50).Buttons(0).Frames(3);
    script.Buttons(MouseLeft).Reads(50).Buttons(0).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(3));
    EXPECT_EQ(LastFrame().Sprite(GridLines)->priority, 4);
    // This pass holds the first press. The setting and the sprite table change at once, while the
    // button's new picture needs further passes to reach a frame.
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.gridLinesOn, 0);
    EXPECT_EQ(CheckSpriteExists(GridLines), 0) << "deleted in the same frame";
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(LastFrame().Sprite(GridLinesSwitch)->image, 31);
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(program.gridLinesOn, 1);
    // The overlay is a new sprite after being deleted, so it starts at priority 0, below the cells
    // at 2, and regains its 4 one frame later.
    EXPECT_EQ(LastFrame().Sprite(GridLines)->priority, 0);
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(LastFrame().Sprite(GridLines)->priority, 4);
}

TEST_F(PanelTest, TheInformationPanelHoldsUntilEnter) {
    Script script;
    script.MoveTo(975, 715).Frames(2);
    // The panel runs inside the pass that opened it. The button is let go after one frame, so the
    // panel does not open a second time.
    script.Buttons(MouseLeft).Frames(1).Buttons(0).Frames(6);
    script.Keys({ScanEnter}).Frames(1).Keys({}).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(4));
    // Passes 0 and 1, the panel's own seven frames inside pass 2 until
    // Enter, then the presents of passes 2 and 3.
    EXPECT_EQ(Session().FramesPresented(), 2 + 7 + 2);
    // Frames 0 and 1 belong to the first two passes and frames 2 to 8 to the panel, so frame 5 is
    // in the middle of its stay.
    const Frame& open = FrameAt(5);
    ASSERT_NE(open.Sprite(InfoPanel), nullptr);
    // Priority 6 puts the panel above the cells at 2, the markers at 3 and the grid lines at 4.
    EXPECT_EQ(open.Sprite(InfoPanel)->priority, 6);
    EXPECT_EQ(open.Sprite(InfoPanel)->x, 25);
    EXPECT_TRUE(open.texts.empty()) << "no panel text while the panel is open";
    EXPECT_EQ(CheckSpriteExists(InfoPanel), 0);
}

TEST_F(PanelTest, TheInformationPanelOpensAgainWhileTheButtonIsStillDown) {
    Script script;
    script.MoveTo(975, 715).Frames(2);
    // The script never lets the button go, so once Enter closes the panel the next pass sees a
    // press on Info again.
    script.Buttons(MouseLeft).Frames(3).Keys({ScanEnter}).Frames(1).Keys({}).Frames(3);
    OpenGridScreen(script);
    // The result is not asserted: the reopened panel waits for another Enter, which the script
    // does not send.
    Passes(4);
    EXPECT_EQ(CheckSpriteExists(InfoPanel), 1) << "open again after Enter was let go";
}

TEST_F(PanelTest, ClickingInfoWhileEnterIsHeldShowsNoPanel) {
    Script script;
    // Enter is down before the click and stays down, so the panel's condition for closing is
    // already met when it opens.
    script.MoveTo(975, 715).Keys({ScanEnter}).Frames(2);
    script.Buttons(MouseLeft).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(4));
    EXPECT_EQ(LastFrame().Sprite(InfoPanel), nullptr);
}

TEST_F(PanelTest, ExitResetsTheSpeedsToolAndGridLinesButKeepsTheRest) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 215, 715, MouseLeft);  // Big
    Pass(script, 1025, 715, MouseLeft); // exit
    script.Buttons(0).MoveTo(5, 5).Frames(3);
    OpenGridScreen(script);
    // These passes cover the idle one and the click on Big. The click on exit comes in the next
    // pass, after the settings below have been written.
    ASSERT_TRUE(Passes(2));
    // Values that differ from the defaults are written directly, so that each check below can tell
    // a reset setting from a kept one.
    program.stepByStep = 1;
    program.detailedView = 1;
    program.pathSpeed = 3;
    program.searchSpeed = 4;
    program.gridLinesOn = 0;
    program.editTool = ToolFinish;
    program.startColumn = program.startRow = 2;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.screenState, StateTitle);
    // The cell size, step by step and the detailed view survive the exit. The speeds return to 1,
    // the grid lines to on, the tool to walls, and the start is forgotten.
    EXPECT_EQ(program.cellSizeMode, CellSizeBig);
    EXPECT_EQ(program.stepByStep, 1);
    EXPECT_EQ(program.detailedView, 1);
    EXPECT_EQ(program.pathSpeed, 1);
    EXPECT_EQ(program.searchSpeed, 1);
    EXPECT_EQ(program.gridLinesOn, 1);
    EXPECT_EQ(program.editTool, ToolWall);
    EXPECT_EQ(program.startColumn, 0);
    for (int sprite = 1; sprite < 60; ++sprite) {
        EXPECT_EQ(CheckSpriteExists(sprite), 0) << sprite;
    }
    // The loop names any panel sprite left behind; this count also covers the cells, whose numbers
    // may lie beyond it.
    EXPECT_EQ(Session().SpriteCount(), 0);
}

} // namespace
