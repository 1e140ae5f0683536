// The grid screen over a long run, headless: a hundred thousand frames of
// random walls, then fifty searches in a row. Resident memory stays flat once
// warmed up, and the sprite table keeps its size from search to search.
//
// Too slow for the sanitizer build, where it is skipped.
#include "layout/screen_layout.h"
#include "program_fixture.h"
#include "robustness/process_memory.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_SANITIZER 1
#endif
#endif

namespace {

constexpr int64_t FlatKib = 2048;

constexpr Point DeleteWallsButton{1150, 625};
constexpr Point SearchButton{1150, 425};
constexpr Point StartTool{1150, 120};
constexpr Point FinishTool{1150, 170};

Point Centre(Rect rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

Point SmallCell(int column, int row) {
    return {CellCentreX(column, 20), CellCentreY(row, 20)};
}

int PathCells() {
    int count = 0;
    for (int c = 1; c <= SmallGeometry.columns; ++c) {
        for (int r = 1; r <= SmallGeometry.rows; ++r) {
            count += program.pathOrder[c][r] > 0;
        }
    }
    return count;
}

// Resident memory over a run, from the first sample after the warm-up.
struct ResidentRange {
    int64_t low = INT64_MAX, high = 0;
    void Sample() {
        const int64_t now = ResidentKib();
        low = std::min(low, now);
        high = std::max(high, now);
    }
    int64_t Spread() const { return high - low; }
};

class SoakTest : public ProgramTest {
  protected:
    void SetUp() override {
#ifdef SOAK_UNDER_SANITIZER
        GTEST_SKIP() << "minutes under the sanitizer; the plain build runs it";
#endif
        began = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        if (IsSkipped()) {
            return;
        }
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began);
        std::printf("took %.1f s\n", seconds.count());
    }

    std::chrono::steady_clock::time_point began;
};

TEST_F(SoakTest, AHundredThousandFramesOfRandomWallsKeepMemoryFlat) {
    constexpr int Batches = 100, FramesPerBatch = 1000, WarmUpBatches = 2;
    // Key 4 with the delete-walls button held: the button clears the walls
    // and the key writes a fresh batch of 150 in every frame, so every frame
    // differs from the one before. With the key alone the grid is solid wall
    // within a few hundred frames and every frame after is the same.
    Script script;
    script.MoveTo(DeleteWallsButton.x, DeleteWallsButton.y).Frames(2);
    script.Buttons(MouseLeft).Keys({ScanKey4}).Frames(INT_MAX);
    // Every frame is composed: about 110 s on the development machine for
    // this test, under the three minutes past which it would skip drawing.
    OpenGridScreen(script, {.keepFrames = 2});
    ASSERT_TRUE(Passes(2));
    const int fullTable = Session().SpriteCount(); // every cell and the fixed sprites

    ResidentRange resident;
    for (int batch = 0; batch < Batches; ++batch) {
        ASSERT_TRUE(Passes(FramesPerBatch - 1));
        CellArray before;
        std::memcpy(before, program.cellGrid, sizeof before);
        ASSERT_TRUE(Passes(1));
        // The delete-walls step took the sprites of the walls it found; the
        // next frame's cell drawing gives them back. Nothing else is missing
        // and nothing is left over.
        const int walls = CountCells(CellWall, SmallGeometry);
        EXPECT_GT(walls, 100) << "a fresh batch of walls in batch " << batch;
        EXPECT_LE(walls, 150) << "batch " << batch;
        int missing = 0;
        for (int c = 1; c <= SmallGeometry.columns; ++c) {
            for (int r = 1; r <= SmallGeometry.rows; ++r) {
                const bool deleted = before[c][r] == CellWall;
                EXPECT_EQ(CheckSpriteExists(CellSprite(c, r)) == 0, deleted)
                    << "cell " << c << ", " << r << " in batch " << batch;
                missing += deleted;
            }
        }
        EXPECT_EQ(Session().SpriteCount(), fullTable - missing) << "batch " << batch;
        if (batch >= WarmUpBatches) {
            resident.Sample();
        }
    }
    EXPECT_EQ(Session().FramesPresented(), 2 + Batches * FramesPerBatch);
    EXPECT_LE(resident.Spread(), FlatKib)
        << "resident from " << resident.low << " to " << resident.high << " KiB";
    std::printf("resident %lld to %lld KiB over %d frames\n", static_cast<long long>(resident.low),
                static_cast<long long>(resident.high), Batches * FramesPerBatch);
}

TEST_F(SoakTest, FiftySearchesInARowKeepMemoryAndTheSpriteTableFlat) {
    constexpr int Searches = 50, WarmUpSearches = 5;
    // Speed 4 for the search and the path; a wall down column 25 from row 1
    // to row 25, dragged with the wall tool; the start and the finish either
    // side of it; then the search button held, which runs one search and its
    // path drawing in every grid-screen frame.
    Script script;
    Pass(script, 5, 5);
    for (Rect rect : {SearchSpeedRects[3], PathSpeedRects[3]}) {
        const Point button = Centre(rect);
        Pass(script, button.x, button.y);
        Pass(script, button.x, button.y, MouseLeft);
    }
    Pass(script, SmallCell(25, 1).x, SmallCell(25, 1).y);
    for (int row = 1; row <= 25; ++row) {
        Pass(script, SmallCell(25, row).x, SmallCell(25, row).y, MouseLeft);
    }
    for (const auto& [tool, cell] :
         {std::pair{StartTool, SmallCell(10, 10)}, std::pair{FinishTool, SmallCell(40, 10)}}) {
        Pass(script, tool.x, tool.y);
        Pass(script, tool.x, tool.y, MouseLeft);
        Pass(script, cell.x, cell.y);
        Pass(script, cell.x, cell.y, MouseLeft);
    }
    const int setUpPasses = int(script.Segments().size());
    Pass(script, SearchButton.x, SearchButton.y);
    script.Buttons(MouseLeft).Frames(INT_MAX);
    OpenGridScreen(script, {.keepFrames = 2});
    ASSERT_TRUE(Passes(setUpPasses + 1));
    ASSERT_EQ(program.searchSpeed, 4);
    ASSERT_EQ(program.pathSpeed, 4);
    ASSERT_EQ(CountCells(CellWall, SmallGeometry), 25);
    ASSERT_EQ(program.startColumn, 10);
    ASSERT_EQ(program.finishColumn, 40);
    const int spritesBefore = Session().SpriteCount();

    ResidentRange resident;
    int spritesAfter = -1;
    for (int search = 0; search < Searches; ++search) {
        const int framesBefore = Session().FramesPresented();
        ASSERT_TRUE(Passes(1)) << "search " << search;
        EXPECT_GT(Session().FramesPresented() - framesBefore, 60) << "search " << search;
        EXPECT_GT(PathCells(), 30) << "search " << search;
        if (search == 0) {
            spritesAfter = Session().SpriteCount();
        }
        EXPECT_EQ(Session().SpriteCount(), spritesAfter) << "after search " << search;
        if (search >= WarmUpSearches) {
            resident.Sample();
        }
    }
    // The search start took the empty cells' sprites; after the search a
    // sprite stands on every wall and on every cell it reached, the start
    // among them, and nowhere else.
    int cellSprites = 0;
    for (int c = 1; c <= SmallGeometry.columns; ++c) {
        for (int r = 1; r <= SmallGeometry.rows; ++r) {
            const int32_t value = program.cellGrid[c][r];
            const bool expected = value == CellWall || IsDirectionCode(value) ||
                                  (c == program.startColumn && r == program.startRow);
            EXPECT_EQ(CheckSpriteExists(CellSprite(c, r)) != 0, expected) << c << ", " << r;
            cellSprites += expected;
        }
    }
    EXPECT_EQ(spritesAfter, spritesBefore - 1500 + 1 + cellSprites)
        << "the fixed sprites and the markers as before the searches";
    EXPECT_LE(resident.Spread(), FlatKib)
        << "resident from " << resident.low << " to " << resident.high << " KiB";
    std::printf("resident %lld to %lld KiB over %d searches, %d frames\n",
                static_cast<long long>(resident.low), static_cast<long long>(resident.high),
                Searches, Session().FramesPresented());
}

} // namespace
