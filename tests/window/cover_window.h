// Another client's window over part of the screen, as a dialog or a window
// dragged across would be, then taken away again. Kept in its own file
// because the X headers bring macros that the tests should not see.
#pragma once

#include "picture.h"

#include <string>

// The colour the cover fills itself with: one the program never shows.
constexpr Rgb CoverColour = {3, 201, 7};

class CoverWindow {
  public:
    CoverWindow() = default;
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;
    ~CoverWindow() { Remove(); }

    // Maps the cover over rect (screen pixels); false with the reason in error.
    bool Show(const std::string& display, Rect rect, std::string& error);
    // Unmaps and destroys it: what lay under it is exposed.
    void Remove();

  private:
    void* connection = nullptr;
    unsigned long window = 0;
};
