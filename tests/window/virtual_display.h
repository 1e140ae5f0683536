// An Xvfb server of the test's own at 1280 x 768 x 24, on a display number
// that no other server holds, so tests can run side by side.
#pragma once

#include "child_process.h"

#include <string>

// The tests' own reading of the program's display size, not the program's
// header: a wrong size there shows as a program that does not fill this screen.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 768;

class VirtualDisplay {
  public:
    // False with the reason in error when no server could be started.
    bool Start(std::string& error, int width = ScreenWidth, int height = ScreenHeight);
    // ":N"
    const std::string& Name() const { return name; }

  private:
    ChildProcess server;
    std::string name;
};
