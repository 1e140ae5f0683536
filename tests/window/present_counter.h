// Presents of the program counted from outside, as the X server saw them:
// the DAMAGE extension's probe (scripts/measure-pace-probe.c) running for
// as long as the counter does.
#pragma once

#include "child_process.h"

#include <optional>
#include <string>

struct PresentCount {
    int presents = 0;
    int mostInOneSecond = 0;
};

class PresentCounter {
  public:
    // Returns once the probe listens; false with the reason in error.
    bool Start(const std::string& display, const std::string& outputFile, std::string& error);
    // Ends the probe and reads what it counted; nullopt (and the reason)
    // when it said nothing readable.
    std::optional<PresentCount> Finish(std::string& error);

  private:
    ChildProcess probe;
    std::string output;
};
