// Another client's window mapped over part of the program's, as a user's
// other program would lie on top of it. Kept in its own file because the X
// headers bring macros that the tests should not see.
#pragma once

#include <string>

class CoverWindow {
  public:
    // False with the reason in error when the window could not be shown.
    bool Show(const std::string& display, int x, int y, int width, int height, std::string& error);
    ~CoverWindow();

  private:
    void* connection = nullptr; // the X Display, kept open while it is shown
};
