/*
 * Brings up a display, starts the program on it and finds its window, then sends it input and
 * reads its screen. Start has to succeed first, because the other steps use the display's name and
 * RequestClose the window id found there. Input goes through Xdo, which restarts a step clock; the
 * first passing check in WaitForScreen stops it, and QuietTime is worked out from that time.
 */
#include "window_session.h"

#include "close_request.h"
#include "program_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr Milliseconds WindowTimeout(20000);
constexpr Milliseconds XdoTimeout(10000);

// Long enough for a frame or more at 60 frames a second, also on a busy
// machine: the program reads the buttons and keys once per frame.
const std::string HoldSeconds = "0.1";
const std::string SettleSeconds = "0.1";

} // namespace

bool WindowSession::Start(const std::string& logFile, std::string& error,
                          const SessionOptions& how) {
    // The display comes first, since both the program and the xdotool searches are given its name.
    if (!display.Start(error, how.screenWidth, how.screenHeight)) {
        return false;
    }
    ChildOptions options;
    options.workingDirectory =
        how.workingDirectory.empty() ? ProgramDirectory() : how.workingDirectory;
    options.display = display.Name();
    options.outputFile = logFile;
    if (!program.Start({how.program.empty() ? ProgramPath() : how.program}, options, error)) {
        return false;
    }
    const auto deadline = Clock::now() + WindowTimeout;
    while (Clock::now() < deadline) {
        // Asked in every round, so a program that dies early is reported at once instead of as a
        // missing window after the full timeout.
        if (!program.Running()) {
            error = "the program ended before it opened a window";
            return false;
        }
        const std::optional<std::string> found =
            RunForOutput({"xdotool", "search", "--pid", std::to_string(program.Pid())},
                         display.Name(), XdoTimeout);
        // No output means no window yet, so the loop tries again. If several ids are listed, one
        // per line, stoul stops at the first line break and the first id is kept.
        if (found && !found->empty()) {
            window = std::stoul(*found);
            return true;
        }
        std::this_thread::sleep_for(Milliseconds(50));
    }
    error = "no window of the program appeared";
    return false;
}

bool WindowSession::Xdo(const std::vector<std::string>& arguments) {
    // Taken before xdotool runs, so the measured answer time includes the sleeps inside the
    // command: at least 0.3 seconds for a Click.
    stepStart = Clock::now();
    stepAnswered = false;
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string error;
    const bool done = RunForOutput(command, display.Name(), XdoTimeout, &error).has_value();
    EXPECT_TRUE(done) << error;
    return done;
}

void WindowSession::MoveTo(int x, int y) {
    Xdo({"mousemove", std::to_string(x), std::to_string(y), "sleep", SettleSeconds});
}

void WindowSession::Click(int x, int y) {
    Xdo({"mousemove", std::to_string(x), std::to_string(y), "sleep", SettleSeconds, "mousedown",
         "1", "sleep", HoldSeconds, "mouseup", "1", "sleep", SettleSeconds});
}

void WindowSession::RightClick(int x, int y) {
    Xdo({"mousemove", std::to_string(x), std::to_string(y), "sleep", SettleSeconds, "mousedown",
         "3", "sleep", HoldSeconds, "mouseup", "3", "sleep", SettleSeconds});
}

void WindowSession::PressLeft() {
    // The button stays down after this returns, so MoveTo calls made before ReleaseLeft drag.
    Xdo({"mousedown", "1", "sleep", HoldSeconds});
}

void WindowSession::ReleaseLeft() {
    Xdo({"mouseup", "1", "sleep", SettleSeconds});
}

void WindowSession::TapKey(const std::string& key) {
    Xdo({"keydown", key, "sleep", HoldSeconds, "keyup", key, "sleep", SettleSeconds});
}

bool WindowSession::RequestClose() {
    std::string error;
    // Bypasses Xdo, so the step clock is not restarted.
    const bool sent = RequestWindowClose(display.Name(), window, error);
    EXPECT_TRUE(sent) << error;
    return sent;
}

Picture WindowSession::Shot() {
    std::string error;
    std::optional<Picture> shot = CaptureScreen(display.Name(), &error);
    EXPECT_TRUE(shot.has_value()) << error;
    // A failed capture replaces the last picture with an empty one, whereas WaitForScreen keeps
    // the earlier picture.
    lastShot = shot.value_or(Picture{});
    return lastShot;
}

bool WindowSession::WaitForScreen(const std::function<bool(const Picture&)>& check,
                                  Milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        std::string error;
        std::optional<Picture> shot = CaptureScreen(display.Name(), &error);
        if (!shot) {
            ADD_FAILURE() << error;
            return false;
        }
        lastShot = std::move(*shot);
        if (check(lastShot)) {
            // Only the first success after a step is timed; later waits on the same step leave
            // lastAnswer alone. stepAnswered starts out true, so a wait before any input measures
            // nothing.
            if (!stepAnswered) {
                lastAnswer = std::chrono::duration_cast<Milliseconds>(Clock::now() - stepStart);
                stepAnswered = true;
            }
            return true;
        }
        // Tested after the check, so the screen is read at least once even with a zero timeout.
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(Milliseconds(20));
    }
}

bool WindowSession::KeepsShowing(const std::function<bool(const Picture&)>& check,
                                 Milliseconds duration) {
    const auto end = Clock::now() + duration;
    do {
        if (!check(Shot())) {
            return false;
        }
        std::this_thread::sleep_for(Milliseconds(20));
    } while (Clock::now() < end);
    return true;
}

Milliseconds WindowSession::QuietTime() const {
    // An answer after 100 ms gives 300, raised to 500; 1 second gives 3; 2 seconds give 6, cut to
    // 5. Before any timed answer the result is 500 ms.
    return std::clamp(3 * lastAnswer, Milliseconds(500), Milliseconds(5000));
}
