// Whether a window manager looks after our window. Without one (a bare X
// server such as Xvfb) nobody honours a full-screen request, and the engine
// places the window itself.
#pragma once

#include <SDL_video.h>

bool WindowManagerRuns(SDL_Window* window);
