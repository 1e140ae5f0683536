// One run of the real program in a window of its own: an Xvfb server, the
// program started beside its Images folder, and the user's mouse and keys
// through xdotool. Everything stops when the session goes.
#pragma once

#include "child_process.h"
#include "picture.h"
#include "virtual_display.h"

#include <chrono>
#include <functional>
#include <string>

// How a session runs the program; the defaults are a user's plain start.
struct SessionOptions {
    std::string program;          // empty: the built program
    std::string workingDirectory; // empty: the program's own folder
    int screenWidth = ScreenWidth;
    int screenHeight = ScreenHeight;
};

class WindowSession {
  public:
    // False with the reason in error when the server, the program or its
    // window did not come up.
    bool Start(const std::string& logFile, std::string& error, const SessionOptions& options = {});

    const std::string& Display() const { return display.Name(); }
    unsigned long Window() const { return window; }
    ChildProcess& Program() { return program; }

    // Runs xdotool with these arguments; false (and a test failure) when it fails.
    bool Xdo(const std::vector<std::string>& arguments);

    // The pointer moved to (x, y) and resting there a moment, so that the
    // program has seen it before anything else happens.
    void MoveTo(int x, int y);
    // A left click at (x, y): the button held for some frames.
    void Click(int x, int y);
    // The same with the right button.
    void RightClick(int x, int y);
    void PressLeft();
    void ReleaseLeft();
    // A key pressed and released again; xdotool key names ("1", "Return").
    void TapKey(const std::string& key);

    // The close button of a window manager.
    bool RequestClose();

    // The screen now; an empty picture (and a test failure) if unreadable.
    Picture Shot();
    // Reads the screen until check holds or the time is up; the last
    // picture read stays in LastShot().
    bool WaitForScreen(const std::function<bool(const Picture&)>& check, Milliseconds timeout);
    const Picture& LastShot() const { return lastShot; }

    // For what must not happen: reads the screen for the whole duration and
    // is false at the first picture that fails check.
    bool KeepsShowing(const std::function<bool(const Picture&)>& check, Milliseconds duration);
    // How long to watch for something that must not happen: three times
    // what the program last took to answer a step, from half a second to
    // five, so that a slow machine is watched for longer.
    Milliseconds QuietTime() const;

  private:
    VirtualDisplay display;
    ChildProcess program;
    unsigned long window = 0;
    Picture lastShot;
    // From the start of the last step to the first screen that showed it.
    std::chrono::steady_clock::time_point stepStart;
    bool stepAnswered = true;
    Milliseconds lastAnswer{0};
};
