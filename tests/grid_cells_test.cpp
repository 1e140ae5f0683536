// The grid screen's cell layer: the grid cleared on entry and on a change of
// cell size, and every cell drawn with the picture its value calls for.
#include "program_fixture.h"

namespace {

// These are picture numbers, as is BigEmpty, whereas StartMarker, FinishMarker and GridLines are
// sprite numbers.
constexpr int SmallEmpty = 35, SmallWall = 36, SmallStart = 37;
constexpr int BigEmpty = 45;
constexpr int StartMarker = 28, FinishMarker = 29;
constexpr int GridLines = 26;

using GridCellsTest = ProgramTest;

TEST_F(GridCellsTest, TheFirstFrameClearsTheGridAndDrawsEveryCellEmpty) {
    OpenGridScreen(Script().MoveTo(5, 5).Frames(3));
    ASSERT_TRUE(Passes(2));
    // The small grid is 50 columns by 30 rows, which makes 1500 cells. Columns and rows count from
    // 1, so index 0 and column 51 lie outside it.
    EXPECT_EQ(CountCells(CellEmpty, SmallGeometry), 1500);
    EXPECT_EQ(program.cellGrid[0][0], 0) << "elements outside the grid keep their 0";
    EXPECT_EQ(program.cellGrid[51][1], 0);
    // A frame shows the sprites as the pass before it left them, so the cells placed in pass 0
    // appear in frame 1.
    const Frame& shown = FrameAt(1);
    EXPECT_EQ(shown.CountImage(SmallEmpty), 1500);
    const DrawnSprite* corner = shown.Sprite(CellSprite(50, 30));
    ASSERT_NE(corner, nullptr);
    // The first cell starts at 50 and small cells are 20 wide: 50 + 49 * 20 = 1030 across and 50 +
    // 29 * 20 = 630 down.
    EXPECT_EQ(corner->x, 1030);
    EXPECT_EQ(corner->y, 630);
    EXPECT_EQ(corner->priority, 0) << "created this frame: its priority is not set yet";
    Passes(1);
    EXPECT_EQ(LastFrame().Sprite(CellSprite(50, 30))->priority, 2);
}

TEST_F(GridCellsTest, ClickingBigResetsTheGridInTheSameFrame) {
    Script script;
    script.Frames(1);
    Pass(script, CellCentreX(30, 20), CellCentreY(20, 20), MouseLeft); // a wall at (30, 20)
    Pass(script, CellCentreX(3, 20), CellCentreY(3, 20), MouseLeft);   // and at (3, 3)
    Pass(script, 215, 715, MouseLeft);                                 // Big
    script.Buttons(0).Frames(3);
    OpenGridScreen(script);
    // These are the idle pass and the two wall clicks; the click on Big falls in the fourth pass.
    ASSERT_TRUE(Passes(3));
    EXPECT_EQ(program.cellGrid[3][3], CellWall);
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellSizeMode, CellSizeBig);
    // The big grid is 20 by 12, so 240 cells. The wall at (3, 3) lies inside it and must have been
    // cleared for the count to be complete.
    EXPECT_EQ(CountCells(CellEmpty, BigGeometry), 240);
    EXPECT_EQ(program.cellGrid[30][20], CellWall) << "outside the big grid: kept, never drawn";
    ASSERT_TRUE(Passes(2));
    const Frame& shown = LastFrame();
    EXPECT_EQ(shown.CountImage(BigEmpty), 240);
    EXPECT_EQ(shown.CountImage(SmallEmpty) + shown.CountImage(SmallWall), 0);
    EXPECT_EQ(shown.Sprite(1)->image, 9);
    EXPECT_EQ(shown.Sprite(2)->image, 14);
    EXPECT_EQ(shown.Sprite(3)->image, 15);
    EXPECT_EQ(shown.Sprite(GridLines)->image, 11);
    // Big cells are 50 wide: 50 + 19 * 50 = 1000 across and 50 + 11 * 50 = 600 down.
    EXPECT_EQ(shown.Sprite(CellSprite(20, 12))->x, 1000);
    EXPECT_EQ(shown.Sprite(CellSprite(20, 12))->y, 600);
}

TEST_F(GridCellsTest, AChangeOfCellSizeForgetsTheStartAndTheFinish) {
    // Both lie inside the big grid too, where old numbers would still name cells.
    Script script;
    script.Frames(1);
    Pass(script, 1100, 120, MouseLeft); // start tool
    Pass(script, CellCentreX(12, 20), CellCentreY(7, 20), MouseLeft);
    Pass(script, 1100, 170, MouseLeft); // finish tool
    Pass(script, CellCentreX(3, 20), CellCentreY(9, 20), MouseLeft);
    Pass(script, 215, 715, MouseLeft); // Big
    script.MoveTo(5, 5).Buttons(0).Frames(2);
    OpenGridScreen(script);
    // Pass 0 is idle and passes 1 to 4 choose the tools and place both cells. Big is clicked in
    // pass 5, and pass 6 writes the texts anew.
    ASSERT_TRUE(Passes(5));
    ASSERT_EQ(program.startColumn, 12);
    ASSERT_EQ(program.finishRow, 9);
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(program.startColumn, 0);
    EXPECT_EQ(program.startRow, 0);
    EXPECT_EQ(program.finishColumn, 0);
    EXPECT_EQ(program.finishRow, 0);
    // The upper pair of texts is the start's column and row, the lower pair the finish's.
    for (const Point at : {Point{80, 699}, Point{99, 699}, Point{80, 724}, Point{99, 724}}) {
        ASSERT_NE(LastFrame().TextAt(at.x, at.y), nullptr);
        EXPECT_EQ(LastFrame().TextAt(at.x, at.y)->text, "0") << at.x << "," << at.y;
    }
    EXPECT_EQ(LastFrame().Sprite(StartMarker), nullptr);
    EXPECT_EQ(LastFrame().Sprite(FinishMarker), nullptr);
}

TEST_F(GridCellsTest, HoldingTheChosenSizeResetsNothing) {
    Script script;
    script.Frames(1);
    Pass(script, CellCentreX(3, 20), CellCentreY(3, 20), MouseLeft);
    // The button stays down on Small for four passes. The wall would vanish if choosing a size
    // cleared the grid even when the size stayed the same.
    for (int i = 0; i < 4; ++i) {
        Pass(script, 165, 715, MouseLeft); // Small, already chosen
    }
    script.Buttons(0).Frames(1);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(6));
    EXPECT_EQ(program.cellGrid[3][3], CellWall);
    EXPECT_EQ(LastFrame().Sprite(CellSprite(3, 3))->image, SmallWall);
}

TEST_F(GridCellsTest, TheStartMarkerShowsUnderItsCellInItsFirstFrameThenOnTop) {
    Script script;
    script.Frames(1);
    Pass(script, 1100, 120, MouseLeft); // start tool
    Pass(script, CellCentreX(5, 20), CellCentreY(5, 20), MouseLeft);
    script.Buttons(0).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(5));
    // The marker was created in pass 2; the frame after it shows that pass.
    const DrawnSprite* first = FrameAt(3).Sprite(StartMarker);
    ASSERT_NE(first, nullptr);
    // At priority 0 the marker is drawn before its cell, which has priority 2, and so lies under
    // it. At 3, one frame later, it lies on top.
    EXPECT_EQ(first->priority, 0);
    EXPECT_EQ(first->image, SmallStart);
    EXPECT_EQ(first->x, CellX(5, 20));
    const DrawnSprite* later = FrameAt(4).Sprite(StartMarker);
    EXPECT_EQ(later->priority, 3);
    EXPECT_EQ(FrameAt(4).Sprite(CellSprite(5, 5))->image, SmallEmpty)
        << "the start cell keeps its own empty sprite under the marker";
}

TEST_F(GridCellsTest, AFinishCellShowsTheMarkerAlone) {
    Script script;
    script.Frames(1);
    Pass(script, 1100, 170, MouseLeft); // finish tool
    Pass(script, CellCentreX(7, 20), CellCentreY(2, 20), MouseLeft);
    script.Buttons(0).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(5));
    // Unlike the start cell, the finish cell has no sprite of its own left; only the marker is
    // drawn there.
    EXPECT_EQ(LastFrame().Sprite(CellSprite(7, 2)), nullptr);
    EXPECT_EQ(LastFrame().Sprite(FinishMarker)->priority, 3);
    EXPECT_EQ(program.finishColumn, 7);
    EXPECT_EQ(program.finishRow, 2);
}

TEST_F(GridCellsTest, CellsHoldingDirectionCodesKeepTheirPictures) {
    OpenGridScreen(Script().Frames(4));
    // The first pass clears the grid, so the code has to be written after it or it would be lost.
    ASSERT_TRUE(Passes(1));
    program.cellGrid[4][4] = 16;
    // The test places picture 40 itself. The passes that follow must neither replace nor delete
    // it, even though 16 is neither empty nor a wall.
    PlaceSprite(CellSprite(4, 4), CellX(4, 20), CellY(4, 20), 40);
    ASSERT_TRUE(Passes(3));
    EXPECT_EQ(LastFrame().Sprite(CellSprite(4, 4))->image, 40);
    EXPECT_EQ(program.cellGrid[4][4], 16);
}

} // namespace
