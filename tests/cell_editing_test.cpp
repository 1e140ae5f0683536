// Editing cells with the mouse: the left button places with the chosen tool
// on empty cells only, the right button erases one wall, start or finish.
#include "program_fixture.h"

namespace {

// Sprite numbers of the two markers; the cell sprites have numbers of their own, which CellSprite
// gives.
constexpr int StartMarker = 28, FinishMarker = 29;
// Cell size in pixels of the small grid. Column c lies between the lines at 50 + 20 * (c - 1) and
// 50 + 20 * c, so column 1 is hit from x 51 to 69.
constexpr int Px = 20;

using CellEditingTest = ProgramTest;

// A grid with a wall at (2, 2), the start at (3, 3), the finish at (4, 4)
// and a cell reached by a search at (5, 5); then one pass on (6, 6)'s
// neighbour under test with the given tool and buttons.
struct Edit {
    // Printed when an expectation fails, so that the row can be told from the others in the loop.
    const char* what;
    int32_t tool;
    int buttons;
    int column, row;
    // The cell's value before and after the pass. The before value plants nothing: it has to
    // repeat what the test body writes at that cell, and serves to tell whether the start or the
    // finish was erased.
    int32_t before, after;
};

// Cell (6, 6) is the one cell used here that the test leaves empty. The value 16 stands for a cell
// reached by a search, which neither button may change, and with both buttons down nothing is
// placed or erased.
constexpr Edit Edits[] = {
    {"wall tool on an empty cell", ToolWall, MouseLeft, 6, 6, CellEmpty, CellWall},
    {"wall tool on a wall", ToolWall, MouseLeft, 2, 2, CellWall, CellWall},
    {"wall tool on the start", ToolWall, MouseLeft, 3, 3, CellStart, CellStart},
    {"start tool on the finish", ToolStart, MouseLeft, 4, 4, CellFinish, CellFinish},
    {"finish tool on a wall", ToolFinish, MouseLeft, 2, 2, CellWall, CellWall},
    {"any tool on a searched cell", ToolWall, MouseLeft, 5, 5, 16, 16},
    {"right button on a wall", ToolWall, MouseRight, 2, 2, CellWall, CellEmpty},
    {"right button on the start", ToolWall, MouseRight, 3, 3, CellStart, CellEmpty},
    {"right button on the finish", ToolWall, MouseRight, 4, 4, CellFinish, CellEmpty},
    {"right button on an empty cell", ToolWall, MouseRight, 6, 6, CellEmpty, CellEmpty},
    {"right button on a searched cell", ToolWall, MouseRight, 5, 5, 16, 16},
    {"both buttons on an empty cell", ToolWall, MouseLeft | MouseRight, 6, 6, CellEmpty, CellEmpty},
    {"both buttons on a wall", ToolWall, MouseLeft | MouseRight, 2, 2, CellWall, CellWall},
    {"middle button on a wall", ToolWall, MouseMiddle, 2, 2, CellWall, CellWall},
};

TEST_F(CellEditingTest, TheToolsActOnEmptyCellsAndTheRightButtonErases) {
    for (const Edit& edit : Edits) {
        Script script;
        // The first pass keeps the pointer off the grid. It gives the test a point after the
        // screen has opened at which to plant cells, before the scripted click is played.
        script.MoveTo(5, 5).Frames(1);
        Pass(script, CellCentreX(edit.column, Px), CellCentreY(edit.row, Px), edit.buttons);
        script.Buttons(0).Frames(1);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(1));
        program.cellGrid[2][2] = CellWall;
        program.cellGrid[3][3] = CellStart;
        // The start is held twice, as a cell value and as a position, so both are set together;
        // the finish below likewise.
        program.startColumn = program.startRow = 3;
        program.cellGrid[4][4] = CellFinish;
        program.finishColumn = program.finishRow = 4;
        program.cellGrid[5][5] = 16;
        // Set directly, so no click on a tool button has to be scripted first.
        program.editTool = edit.tool;
        ASSERT_TRUE(Passes(1));
        EXPECT_EQ(program.cellGrid[edit.column][edit.row], edit.after) << edit.what;
        const bool startErased = edit.before == CellStart && edit.after == CellEmpty;
        const bool finishErased = edit.before == CellFinish && edit.after == CellEmpty;
        // Column 0 means that there is no start, since the grid's columns begin at 1. Erasing the
        // start at (3, 3) therefore gives 0 here, while the finish column stays 4.
        EXPECT_EQ(program.startColumn, startErased ? 0 : 3) << edit.what;
        EXPECT_EQ(program.finishColumn, finishErased ? 0 : 4) << edit.what;
        // The test has planted no marker sprites, so the pass itself has to place them from the
        // positions, and an erased one must be gone by the end of that same pass.
        EXPECT_EQ(CheckSpriteExists(StartMarker) != 0, !startErased) << edit.what;
        EXPECT_EQ(CheckSpriteExists(FinishMarker) != 0, !finishErased) << edit.what;
    }
}

TEST_F(CellEditingTest, LinesBetweenCellsAndTheBorderHitNothing) {
    // With lines every 20 pixels from 50, x 50 and 70 enclose column 1, and the last lines are x
    // 1050 (50 + 50 * 20) and y 650 (50 + 30 * 20). The points at 49, 1051 and 651 lie one pixel
    // outside the border.
    const Point misses[] = {{50, 55}, {70, 55}, {55, 70},   {1050, 640}, {1040, 650},
                            {49, 60}, {60, 49}, {1051, 60}, {500, 651}};
    for (const Point& at : misses) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        Pass(script, at.x, at.y, MouseLeft);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(2));
        // Counting over the whole grid also catches a miss that lands in a neighbouring cell.
        EXPECT_EQ(CountCells(CellWall, SmallGeometry), 0) << at.x << "," << at.y;
    }
    // Just inside the lines of cell (1, 1) and of cell (50, 30).
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 51, 51, MouseLeft);
    Pass(script, 1049, 649, MouseLeft);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(3));
    EXPECT_EQ(program.cellGrid[1][1], CellWall);
    EXPECT_EQ(program.cellGrid[50][30], CellWall);
}

TEST_F(CellEditingTest, DraggingPaintsTheCellsUnderThePointerEachFrame) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    // Visits columns 1, 4, 7 and 10 with the button never released in between. The columns passed
    // over must stay empty, as no line is drawn between two pointer positions.
    for (int column = 1; column <= 10; column += 3) {
        Pass(script, CellCentreX(column, Px), CellCentreY(8, Px), MouseLeft);
    }
    OpenGridScreen(script);
    // One idle pass and four painting passes.
    ASSERT_TRUE(Passes(5));
    for (int column = 1; column <= 10; ++column) {
        EXPECT_EQ(program.cellGrid[column][8], column % 3 == 1 ? CellWall : CellEmpty) << column;
    }
}

// The pointer moves onto a cell while the information panel is open and
// the button is still down when Enter closes it: the frame edits where the
// pointer stood when it began, on the information button, so nothing.
TEST_F(CellEditingTest, EditingUsesThePointerAsTheFrameBeganItAfterTheInformationPanel) {
    const int x = CellCentreX(9, Px), y = CellCentreY(6, Px);
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 975, 715, MouseLeft); // information
    script.MoveTo(x, y).Frames(2).Keys({ScanEnter}).Frames(1);
    script.Keys({}).Frames(1);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(2));
    // Two passes presented more than three frames, so the panel drew frames of its own inside the
    // second pass. Without this check the empty cell below would prove nothing if the panel had
    // not opened.
    ASSERT_GT(Session().FramesPresented(), 3) << "the panel was open";
    EXPECT_EQ(program.cellGrid[9][6], CellEmpty);
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[9][6], CellWall) << "the next frame paints under the pointer";
}

TEST_F(CellEditingTest, TheStartMovesToTheNewCellInTheSameFrame) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 1100, 120, MouseLeft); // start tool
    Pass(script, CellCentreX(2, Px), CellCentreY(2, Px), MouseLeft);
    Pass(script, CellCentreX(9, Px), CellCentreY(4, Px), MouseLeft);
    script.Buttons(0).Frames(2);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(4));
    EXPECT_EQ(program.cellGrid[2][2], CellEmpty);
    EXPECT_EQ(program.cellGrid[9][4], CellStart);
    EXPECT_EQ(program.startColumn, 9);
    EXPECT_EQ(program.startRow, 4);
    // A frame shows the sprites as the pass before it left them, so the moved marker is looked for
    // one pass later.
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(LastFrame().Sprite(StartMarker)->x, CellX(9, Px));
    EXPECT_EQ(LastFrame().Sprite(CellSprite(2, 2))->image, 35);
}

TEST_F(CellEditingTest, AFinishReachedByASearchIsNotErasedButCanMove) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    // Both clicks are scripted ahead: the right button on the reached finish, then the left button
    // on an empty cell. The test steps one pass at a time to look between them.
    Pass(script, CellCentreX(4, Px), CellCentreY(4, Px), MouseRight);
    Pass(script, CellCentreX(8, Px), CellCentreY(8, Px), MouseLeft);
    script.Buttons(0).Frames(2);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    program.cellGrid[4][4] = 19; // the search reached the finish
    program.finishColumn = program.finishRow = 4;
    program.editTool = ToolFinish;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.finishColumn, 4) << "the right button does not erase a reached finish";
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[8][8], CellFinish);
    // The old cell keeps its search value, unlike a cell that still holds the plain start value,
    // which is emptied when the start moves.
    EXPECT_EQ(program.cellGrid[4][4], 19);
    EXPECT_EQ(program.finishColumn, 8);
}

} // namespace
