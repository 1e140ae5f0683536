// Runs the program, or its grid screen, on the headless engine with a
// script of what the user does, and keeps what was shown for the test.
#pragma once

#include "app/main_loop.h"
#include "app/program_state.h"
#include "platform/engine.h"
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <memory>

// A frame shows the sprites as they stood at the present before it: the
// set-up, loading and first title passes present frames 0 to 2, and the
// title's sprites show from frame 3 on.
constexpr int FirstTitleFrameShown = 3;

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
            screenState = StateGrid;
            MainLoop();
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
