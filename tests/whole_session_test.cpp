// One whole session as a user has it, headless, from the start to the exit:
// the title, the grid screen, a wall dragged, the start and the finish
// placed, a search and its path, back to the title and out. It is also the
// scenario that valgrind/run-memcheck.sh runs under memcheck.
#include "layout/screen_layout.h"
#include "program_fixture.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

constexpr Point ShowButton{629, 299};
constexpr Point ExitTitleButton{629, 382};
constexpr Point StartTool{1150, 120};
constexpr Point FinishTool{1150, 170};
constexpr Point SearchButton{1150, 425};
constexpr Point GridExitButton{1025, 715};

constexpr int ShowPressed = 3;
constexpr int WallSmall = 36, RoadSmall = 39, ClosedSmall = 40, OpenSmall = 42;

Point SmallCell(int column, int row) {
    return {CellCentreX(column, 20), CellCentreY(row, 20)};
}

// A click on a control that acts while held: one frame over it with the
// left button down, then released.
void Click(Script& script, Point at) {
    Pass(script, at.x, at.y);
    Pass(script, at.x, at.y, MouseLeft);
    Pass(script, at.x, at.y);
}

// A click on a control that waits for the release: held for a few reads.
void ClickAndRelease(Script& script, Point at) {
    script.MoveTo(at.x, at.y).Frames(2).Buttons(MouseLeft).Reads(3).Buttons(0).Frames(2);
}

Script WholeSession() {
    Script script;
    script.MoveTo(ShowButton.x, ShowButton.y).Frames(4);
    ClickAndRelease(script, ShowButton);
    // A wall down column 10, rows 3 to 8, between the start and the finish.
    Pass(script, SmallCell(10, 3).x, SmallCell(10, 3).y);
    for (int row = 3; row <= 8; ++row) {
        Pass(script, SmallCell(10, row).x, SmallCell(10, row).y, MouseLeft);
    }
    Click(script, StartTool);
    Click(script, SmallCell(5, 5));
    Click(script, FinishTool);
    Click(script, SmallCell(15, 5));
    const Point fastest = {(SearchSpeedRects[3].left + SearchSpeedRects[3].right) / 2,
                           (SearchSpeedRects[3].top + SearchSpeedRects[3].bottom) / 2};
    Click(script, fastest);
    Click(script, SearchButton);
    script.MoveTo(20, 700).Frames(200); // the search and the path run their course
    Click(script, GridExitButton);
    script.MoveTo(ExitTitleButton.x, ExitTitleButton.y).Frames(3);
    ClickAndRelease(script, ExitTitleButton);
    script.Frames(5);
    return script;
}

using WholeSessionTest = ProgramTest;

TEST_F(WholeSessionTest, TitleGridSearchPathAndOut) {
    ASSERT_TRUE(RunWholeProgram(WholeSession())) << "the program ended by itself";
    EXPECT_EQ(exitCode, 0);

    // What the user saw, in order: the title with Show lit, the wall, the
    // search's open and closed cells, the road, and the title again.
    const struct {
        const char* what;
        std::function<bool(const Frame&)> shows;
    } steps[] = {
        {"the title, Show lit",
         [](const Frame& f) {
             return f.Sprite(2) != nullptr && f.Sprite(2)->image == ShowPressed;
         }},
        {"the wall", [](const Frame& f) { return f.CountImage(WallSmall) == 6; }},
        {"the search",
         [](const Frame& f) {
             return f.CountImage(OpenSmall) > 0 && f.CountImage(ClosedSmall) > 0;
         }},
        {"the road", [](const Frame& f) { return f.CountImage(RoadSmall) > 0; }},
        {"the title again",
         [](const Frame& f) { return f.Sprite(1) != nullptr && f.Sprite(1)->image == 1; }},
    };
    size_t next = 0;
    int mostRoad = 0;
    for (const Frame& frame : Frames()) {
        if (next < std::size(steps) && steps[next].shows(frame)) {
            ++next;
        }
        mostRoad = std::max(mostRoad, frame.CountImage(RoadSmall));
    }
    EXPECT_EQ(next, std::size(steps))
        << "never shown: " << steps[std::min(next, std::size(steps) - 1)].what;
    // Around the wall's bottom end: (6, 6) to (9, 9), (10, 9), (11, 8) to
    // (14, 5) or a path of the same length; at least the nine columns between.
    EXPECT_GE(mostRoad, 9);

    // The exit cleared the grid screen, and the title's Exit its own sprites.
    EXPECT_EQ(program.startColumn, 0);
    EXPECT_EQ(program.finishColumn, 0);
    EXPECT_EQ(Session().SpriteCount(), 0);
}

} // namespace
