// The five delete buttons on grids left by a search and a wall pattern.
#include "program_fixture.h"

namespace {

constexpr int StartMarker = 28, FinishMarker = 29;
constexpr Point DeleteSearch{1150, 525}, DeletePath{1150, 575}, DeleteWalls{1150, 625},
    DeleteAllButWalls{1150, 675}, DeleteAll{1150, 725};

using DeleteActionsTest = ProgramTest;

// A grid as a search leaves it: start (2, 2), finish (6, 2) reached with
// code 16, a path over (3, 2) to (5, 2) numbered 3 to 1, searched cells off
// the path at (3, 3) and (4, 3), a wall at (4, 4), a wall written over the
// path number 7 of an earlier path at (8, 8), and an empty cell at (9, 9).
void BuildSearchedGrid() {
    program.cellGrid[2][2] = CellStart;
    program.startColumn = 2, program.startRow = 2;
    program.cellGrid[6][2] = 16;
    program.finishColumn = 6, program.finishRow = 2;
    for (int c = 3; c <= 5; ++c) {
        program.cellGrid[c][2] = 16;
        program.pathOrder[c][2] = 6 - c;
    }
    program.cellGrid[3][3] = 19;
    program.cellGrid[4][3] = 18;
    program.cellGrid[4][4] = CellWall;
    program.cellGrid[8][8] = CellWall;
    program.pathOrder[8][8] = 7;
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r) {
            if (program.cellGrid[c][r] != CellStart && (c != 6 || r != 2)) {
                PlaceSprite(CellSprite(c, r), CellX(c, 20), CellY(r, 20), 40);
            }
        }
    }
    PlaceSprite(StartMarker, CellX(2, 20), CellY(2, 20), 37);
    PlaceSprite(FinishMarker, CellX(6, 20), CellY(2, 20), 38);
}

class DeleteButton : public DeleteActionsTest {
  protected:
    // Builds the grid after the first frame and clicks the button once.
    void Click(Point button) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        Pass(script, button.x, button.y, MouseLeft);
        script.MoveTo(5, 5).Buttons(0).Frames(2);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(1));
        program.cellGrid[0][3] = 42; // outside the grid
        BuildSearchedGrid();
        ASSERT_TRUE(Passes(1));
    }
};

TEST_F(DeleteButton, DeleteSearchKeepsThePathAndGivesTheFinishBack) {
    Click(DeleteSearch);
    EXPECT_EQ(program.cellGrid[3][3], CellEmpty);
    EXPECT_EQ(program.cellGrid[4][3], CellEmpty);
    EXPECT_EQ(CheckSpriteExists(CellSprite(3, 3)), 0);
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(program.cellGrid[c][2], 16);
        EXPECT_EQ(program.pathOrder[c][2], 6 - c);
        EXPECT_EQ(CheckSpriteExists(CellSprite(c, 2)), 1);
    }
    EXPECT_EQ(program.cellGrid[6][2], CellFinish);
    EXPECT_EQ(program.cellGrid[2][2], CellStart);
    EXPECT_EQ(program.cellGrid[4][4], CellWall);
    EXPECT_EQ(CheckSpriteExists(CellSprite(2, 2)), 0);
    EXPECT_EQ(CheckSpriteExists(StartMarker), 1);
    EXPECT_EQ(CheckSpriteExists(CellSprite(9, 9)), 0) << "empty cells lose their sprite";
    EXPECT_EQ(program.cellGrid[0][3], 42);
}

TEST_F(DeleteButton, DeletePathEmptiesEveryNumberedCellWallsIncluded) {
    Click(DeletePath);
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(program.cellGrid[c][2], CellEmpty);
        EXPECT_EQ(program.pathOrder[c][2], 0);
        EXPECT_EQ(CheckSpriteExists(CellSprite(c, 2)), 0);
    }
    EXPECT_EQ(program.cellGrid[8][8], CellEmpty);
    EXPECT_EQ(program.pathOrder[8][8], 0);
    EXPECT_EQ(program.cellGrid[3][3], 19) << "searched cells off the path stay";
    EXPECT_EQ(program.cellGrid[6][2], 16);
    EXPECT_EQ(program.cellGrid[2][2], CellStart);
}

TEST_F(DeleteButton, DeleteWallsKeepsTheirNumbers) {
    Click(DeleteWalls);
    EXPECT_EQ(program.cellGrid[4][4], CellEmpty);
    EXPECT_EQ(program.cellGrid[8][8], CellEmpty);
    EXPECT_EQ(program.pathOrder[8][8], 7);
    EXPECT_EQ(program.cellGrid[3][3], 19);
    EXPECT_EQ(program.startColumn, 2);
}

TEST_F(DeleteButton, DeleteAllButWallsClearsEverythingElse) {
    Click(DeleteAllButWalls);
    EXPECT_EQ(CountCells(CellWall, SmallGeometry), 2);
    EXPECT_EQ(CountCells(CellEmpty, SmallGeometry), 1498);
    EXPECT_EQ(program.pathOrder[8][8], 7) << "walls keep their numbers";
    EXPECT_EQ(program.pathOrder[4][2], 0);
    EXPECT_EQ(program.startColumn, 0);
    EXPECT_EQ(program.finishColumn, 0);
    EXPECT_EQ(CheckSpriteExists(StartMarker), 0);
    EXPECT_EQ(CheckSpriteExists(FinishMarker), 0);
}

TEST_F(DeleteButton, DeleteAllLeavesAnEmptyGrid) {
    Click(DeleteAll);
    EXPECT_EQ(CountCells(CellEmpty, SmallGeometry), 1500);
    EXPECT_EQ(program.pathOrder[8][8], 0);
    EXPECT_EQ(program.startColumn + program.startRow + program.finishColumn + program.finishRow, 0);
    EXPECT_EQ(CheckSpriteExists(StartMarker), 0);
    EXPECT_EQ(program.cellGrid[0][3], 42);
    ASSERT_TRUE(Passes(2));
    EXPECT_EQ(LastFrame().CountImage(35), 1500);
}

TEST_F(DeleteButton, DeleteAllActsUpToJustAboveItsBottomEdge) {
    const struct {
        int y;
        bool acts;
    } edges[] = {{748, true}, {749, false}};
    for (const auto& edge : edges) {
        Click({DeleteAll.x, edge.y});
        EXPECT_EQ(CountCells(CellEmpty, SmallGeometry) == 1500, edge.acts) << "y " << edge.y;
        EXPECT_EQ(program.startColumn == 0, edge.acts) << "y " << edge.y;
    }
}

// While held, these buttons clear again in every frame what the frame's
// cell drawing (or, for the walls, key 2 held with it) has just put back,
// so no picture of that kind shows until the release.
TEST_F(DeleteActionsTest, AHeldDeleteButtonActsInEveryFrame) {
    const struct {
        const char* what;
        Point button;
        std::vector<int> keys;
        int image, afterRelease;
    } holds[] = {
        {"delete search", DeleteSearch, {}, 35, 1500},
        {"delete all but walls", DeleteAllButWalls, {}, 35, 1500},
        {"delete all", DeleteAll, {}, 35, 1500},
        {"delete walls, key 2 held", DeleteWalls, {ScanKey2}, 36, 735},
    };
    for (const auto& hold : holds) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        script.MoveTo(hold.button.x, hold.button.y).Buttons(MouseLeft).Keys(hold.keys).Frames(4);
        script.MoveTo(5, 5).Buttons(0).Keys({}).Frames(2);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(7));
        // Frames show the sprites as the pass before them left them.
        for (int frame = 2; frame <= 5; ++frame) {
            EXPECT_EQ(FrameAt(frame).CountImage(hold.image), 0) << hold.what << ", frame " << frame;
        }
        EXPECT_EQ(FrameAt(6).CountImage(hold.image), hold.afterRelease) << hold.what;
    }
}

// A wall keeps its path number through a search start, so a number that
// the exit left would put an old road cell into the next path.
TEST_F(DeleteActionsTest, AfterExitANewSearchDrawsOnlyItsOwnRoad) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, 1025, 715, MouseLeft); // exit
    Pass(script, 5, 5);
    Pass(script, CellCentreX(4, 20), CellCentreY(2, 20), MouseLeft); // a wall on the old road
    Pass(script, 1150, 425, MouseLeft);                              // search
    script.Buttons(0).Frames(30);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    BuildSearchedGrid();
    ASSERT_TRUE(Passes(1));
    ASSERT_EQ(program.screenState, StateTitle);
    program.screenState = StateGrid; // as the title's Show button does
    ASSERT_TRUE(Passes(2));
    ASSERT_EQ(program.cellGrid[4][2], CellWall);
    program.cellGrid[2][2] = CellStart;
    program.startColumn = program.startRow = 2;
    program.cellGrid[2][6] = CellFinish;
    program.finishColumn = 2, program.finishRow = 6;
    program.searchSpeed = 4;
    ASSERT_TRUE(Passes(1));
    // Three expansions at 5 ms, then the road (2, 3) to (2, 5) at 100 ms.
    int roadCells = 0;
    for (const Wait& wait : Session().Waits()) {
        roadCells += wait.milliseconds == 100;
    }
    EXPECT_EQ(roadCells, 3);
    for (const Frame& frame : Frames()) {
        const DrawnSprite* wall = frame.Sprite(CellSprite(4, 2));
        EXPECT_TRUE(wall == nullptr || wall->image != 39) << "old road in frame " << frame.index;
    }
}

TEST_F(DeleteActionsTest, DeleteAllButWallsOnAllWallsChangesNothing) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, DeleteAllButWalls.x, DeleteAllButWalls.y, MouseLeft);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    for (int c = 1; c <= 50; ++c) {
        for (int r = 1; r <= 30; ++r) {
            program.cellGrid[c][r] = CellWall;
        }
    }
    program.startColumn = program.startRow = 4;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(CountCells(CellWall, SmallGeometry), 1500);
    EXPECT_EQ(program.startColumn, 4);
}

TEST_F(DeleteActionsTest, DeleteSearchGivesACoveredFinishBack) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, DeleteSearch.x, DeleteSearch.y, MouseLeft);
    script.MoveTo(5, 5).Buttons(0).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    program.cellGrid[6][6] = CellWall; // a pattern wrote over the finish
    program.finishColumn = program.finishRow = 6;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[6][6], CellFinish);
    ASSERT_TRUE(Passes(3));
    EXPECT_EQ(LastFrame().Sprite(FinishMarker)->x, CellX(6, 20));
}

TEST_F(DeleteActionsTest, DeleteSearchWithNoFinishChangesNothingOutsideTheGrid) {
    Script script;
    script.MoveTo(5, 5).Frames(1);
    Pass(script, DeleteSearch.x, DeleteSearch.y, MouseLeft);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    program.cellGrid[0][0] = 5;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[0][0], 5);
}

} // namespace
