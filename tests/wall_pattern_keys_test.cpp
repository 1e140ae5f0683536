// Keys 2, 3 and 4 fill the grid with walls; the lowest key held decides.
#include "program_fixture.h"

#include <set>
#include <utility>

namespace {

using WallPatternKeysTest = ProgramTest;

struct KeyCase {
    const char* what;
    std::vector<int> keys;
    bool big;
    int walls;
};

TEST_F(WallPatternKeysTest, PatternKeysOnAnEmptyGrid) {
    // The counts follow from the patterns on 50 by 30 small and 20 by 12 big cells. Key 2 walls
    // each even row but for one gap: 15 rows of 49 make 735, 6 rows of 19 make 114. Key 3 gives
    // nested outlines: 144 + 128 + 112 + 96 + 80 + 64 + 48 = 672 on small cells, and 48 + 32 + 9 =
    // 89 on big ones, where the innermost is a single row of nine.
    const KeyCase cases[] = {
        {"key 2, small cells", {ScanKey2}, false, 735},
        {"key 2, big cells", {ScanKey2}, true, 114},
        {"key 3, small cells", {ScanKey3}, false, 672},
        {"key 3, big cells", {ScanKey3}, true, 89},
        {"keys 2 and 3: the serpentine alone", {ScanKey2, ScanKey3}, false, 735},
        {"keys 3 and 4: the rings alone", {ScanKey4, ScanKey3}, false, 672},
        {"key 4 with key 1: nothing", {ScanKey1, ScanKey4}, false, 0},
        {"key 2 with Escape: nothing", {ScanEscape, ScanKey2}, false, 0},
        {"Enter: nothing", {ScanEnter}, false, 0},
    };
    for (const KeyCase& key : cases) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        if (key.big) {
            Pass(script, 215, 715, MouseLeft);
        }
        script.MoveTo(5, 5).Buttons(0).Keys(key.keys).Frames(1).Keys({}).Frames(2);
        OpenGridScreen(script);
        // The walls must be in the grid as soon as the pass that sees the keys ends. That is the
        // second pass, or the third when the press at (215, 715) for big cells has taken one
        // before it.
        ASSERT_TRUE(Passes(key.big ? 3 : 2));
        const GridGeometry geometry = key.big ? BigGeometry : SmallGeometry;
        EXPECT_EQ(CountCells(CellWall, geometry), key.walls) << key.what;
        // The walls are drawn by the next frame's cell drawing.
        ASSERT_TRUE(Passes(2));
        EXPECT_EQ(LastFrame().CountImage(key.big ? 46 : 36), key.walls) << key.what;
    }
}

TEST_F(WallPatternKeysTest, ARandomBatchChangesAtMost150CellsAndNeverRowOrColumnZero) {
    for (int run = 0; run < 8; ++run) {
        HeadlessOptions options;
        options.startTime = 1000 + 977 * run;
        Script script;
        script.MoveTo(5, 5).Frames(1).Keys({ScanKey4}).Frames(1).Keys({}).Frames(1);
        OpenGridScreen(script, options);
        // Stops just before the pass with key 4, so that the 7s are in place when the batch is
        // drawn.
        ASSERT_TRUE(Passes(1));
        program.cellGrid[0][5] = 7;
        program.cellGrid[5][0] = 7;
        ASSERT_TRUE(Passes(1));
        const int walls = CountCells(CellWall, SmallGeometry);
        // A draw may hit a cell that is a wall already, so 150 draws leave 150 walls or somewhat
        // fewer.
        EXPECT_GT(walls, 100);
        EXPECT_LE(walls, 150);
        for (int i = 0; i < GridArraySize; ++i) {
            EXPECT_NE(program.cellGrid[0][i], CellWall);
            EXPECT_NE(program.cellGrid[i][0], CellWall);
        }
        EXPECT_EQ(program.cellGrid[0][5], 7);
        for (int c = 52; c < GridArraySize; ++c) {
            for (int r = 32; r < GridArraySize; ++r) {
                ASSERT_NE(program.cellGrid[c][r], CellWall);
            }
        }
    }
}

// Seeded by hand, the batch can be drawn again here: its walls are those
// of exactly its number of draws, and one draw fewer or more would differ.
TEST_F(WallPatternKeysTest, ARandomBatchIs150DrawsOnSmallCellsAnd25OnBig) {
    const struct {
        bool big;
        int draws;
    } batches[] = {{false, 150}, {true, 25}};
    constexpr uint32_t Seed = 4242;
    for (const auto& batch : batches) {
        Script script;
        script.MoveTo(5, 5).Frames(1);
        if (batch.big) {
            Pass(script, 215, 715, MouseLeft);
        }
        script.MoveTo(5, 5).Buttons(0).Keys({ScanKey4}).Frames(1).Keys({}).Frames(1);
        OpenGridScreen(script);
        ASSERT_TRUE(Passes(batch.big ? 2 : 1));
        // Seeding comes right before the pass with key 4: a random number taken in between would
        // shift the whole batch.
        SeedRandomGenerator(Seed);
        ASSERT_TRUE(Passes(1));
        const GridGeometry geometry = batch.big ? BigGeometry : SmallGeometry;
        auto wallsOf = [&](int draws) {
            std::set<std::pair<int, int>> walls;
            SeedRandomGenerator(Seed);
            for (int i = 0; i < draws; ++i) {
                // Column first, then row: both come from one sequence, so swapping them would give
                // other cells than the program's.
                const int column = 1 + GetRandomNumber(geometry.columns);
                walls.insert({column, 1 + GetRandomNumber(geometry.rows)});
            }
            return walls;
        };
        std::set<std::pair<int, int>> written;
        for (int c = 1; c <= geometry.columns + 1; ++c) {
            for (int r = 1; r <= geometry.rows + 1; ++r) {
                if (program.cellGrid[c][r] == CellWall) {
                    written.insert({c, r});
                }
            }
        }
        const auto expected = wallsOf(batch.draws);
        // If the last draw, or one more, hit a cell that is a wall already, the sets would be
        // equal and the check below could not tell the numbers of draws apart.
        ASSERT_NE(expected, wallsOf(batch.draws - 1));
        ASSERT_NE(expected, wallsOf(batch.draws + 1));
        EXPECT_EQ(written, expected) << batch.draws << " draws";
    }
}

TEST_F(WallPatternKeysTest, HoldingKeyFourAddsABatchEveryFrame) {
    Script script;
    script.MoveTo(5, 5).Frames(1).Keys({ScanKey4}).Frames(10).Keys({}).Frames(1);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(2));
    const int afterOne = CountCells(CellWall, SmallGeometry);
    ASSERT_TRUE(Passes(9));
    // A batch adds at most 150 walls, so more than 300 new ones take at least three of the nine
    // further passes.
    EXPECT_GT(CountCells(CellWall, SmallGeometry), afterOne + 300);
}

TEST_F(WallPatternKeysTest, APatternCoversTheStartButLeavesItsCoordinates) {
    Script script;
    script.MoveTo(5, 5).Frames(1).Keys({ScanKey2}).Frames(1).Keys({}).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(1));
    // Row 2 has its gap in the last column, so key 2 puts a wall on (5, 2). The start is set by
    // hand between two passes, just before the key is seen.
    program.cellGrid[5][2] = CellStart;
    program.startColumn = 5;
    program.startRow = 2;
    ASSERT_TRUE(Passes(1));
    EXPECT_EQ(program.cellGrid[5][2], CellWall);
    EXPECT_EQ(program.startColumn, 5);
    EXPECT_EQ(program.startRow, 2);
    ASSERT_TRUE(Passes(3));
    const Frame& shown = LastFrame();
    const DrawnSprite* marker = shown.Sprite(28);
    ASSERT_NE(marker, nullptr) << "the marker stays, hidden under the wall";
    EXPECT_LT(marker->priority, shown.Sprite(CellSprite(5, 2))->priority);
}

TEST_F(WallPatternKeysTest, AHeldPatternKeyRestoresWallsErasedWhileItIsHeld) {
    Script script;
    script.MoveTo(5, 5).Frames(1).Keys({ScanKey2}).Frames(1);
    // The keys are not changed here, so key 2 stays down while the right button is held on (7, 2),
    // a wall cell of the pattern.
    script.MoveTo(CellCentreX(7, 20), CellCentreY(2, 20)).Buttons(MouseRight).Frames(3);
    OpenGridScreen(script);
    ASSERT_TRUE(Passes(4));
    EXPECT_EQ(program.cellGrid[7][2], CellWall);
}

} // namespace
