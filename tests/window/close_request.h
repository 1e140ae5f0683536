// What a window manager's close button does: a WM_DELETE_WINDOW client
// message to the window. Kept in its own file because the X headers bring
// macros that the tests should not see.
#pragma once

#include <string>

// False with the reason in error when the message could not be sent.
bool RequestWindowClose(const std::string& display, unsigned long window, std::string& error);
