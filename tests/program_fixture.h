// Runs the program, or its grid screen, on the headless engine with a
// script of what the user does, and keeps what was shown for the test.
#pragma once

#include "app/main_loop.h"
#include "layout/image_numbers.h"
#include "layout/screen_layout.h"
#include "platform/engine.h"
#include "platform/headless.h"
#include "state/program_state.h"

#include <gtest/gtest.h>

#include <memory>

// A frame shows the sprites as they stood at the present before it: the
// set-up, loading and first title passes present frames 0 to 2, and the
// title's sprites show from frame 3 on.
constexpr int FirstTitleFrameShown = 3;

// One main-loop pass with the pointer at (x, y) and these buttons held: a
// script segment's input reaches the program in the pass after the present
// that began it.
inline Script& Pass(Script& script, int x, int y, int buttons = 0) {
    return script.MoveTo(x, y).Buttons(buttons).Frames(1);
}

struct Point {
    int x, y;
};

// The centre of a cell, in display pixels.
inline int CellCentreX(int column, int cellPixels) {
    return CellX(column, cellPixels) + cellPixels / 2;
}
inline int CellCentreY(int row, int cellPixels) {
    return CellY(row, cellPixels) + cellPixels / 2;
}

// How many cells of the grid hold a value.
inline int CountCells(int32_t value, GridGeometry geometry) {
    int count = 0;
    for (int c = 1; c <= geometry.columns; ++c) {
        for (int r = 1; r <= geometry.rows; ++r) {
            count += program.cellGrid[c][r] == value;
        }
    }
    return count;
}

class ProgramTest : public testing::Test {
  protected:
    // The whole program from its start; true when it ended by itself.
    bool RunWholeProgram(const Script& script, HeadlessOptions options = {}) {
        Start(script, options);
        return RunHeadless([&] { exitCode = RunProgram(); });
    }

    // The grid screen from its first frame (frame 0), its images loaded.
    bool RunGridScreen(const Script& script, HeadlessOptions options = {}) {
        Start(script, options);
        return RunHeadless([&] {
            if (!StartEngine()) {
                return;
            }
            SetupDisplay();
            LoadAllImages();
            program.screenState = StateGrid;
            MainLoop();
        });
    }

    // The grid screen driven pass by pass, as the main loop does, so that a
    // test can build a grid by hand between passes. False when the script
    // ran out.
    void OpenGridScreen(const Script& script, HeadlessOptions options = {}) {
        Start(script, options);
        ASSERT_TRUE(StartEngine());
        SetupDisplay();
        LoadAllImages();
        program.screenState = StateGrid;
    }
    bool Passes(int count) {
        return RunHeadless([&] {
            for (int i = 0; i < count; ++i) {
                RunScreen(program.screenState);
                RefreshScreen();
            }
        });
    }

    const std::deque<Frame>& Frames() const { return session->Frames(); }
    const Frame& LastFrame() const { return session->Frames().back(); }
    const Frame& FrameAt(int index) const {
        return session->Frames().at(index - session->Frames().front().index);
    }
    HeadlessSession& Session() { return *session; }

    int exitCode = -1;

  private:
    void Start(const Script& script, HeadlessOptions options) {
        session.reset();
        ResetProgramState();
        session = std::make_unique<HeadlessSession>(script, options);
    }

    std::unique_ptr<HeadlessSession> session;
};
