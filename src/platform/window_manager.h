// Whether a window manager looks after our window. Without one (a bare X
// server such as Xvfb) nobody honours a full-screen request, and the engine
// places the window itself.
#pragma once

#include <SDL_video.h>

bool WindowManagerRuns(SDL_Window* window);

// Whether the X server lets OpenGL draw on a graphics card (DRI2 or DRI3).
// Without it (Xvfb, say) OpenGL would rasterise on the CPU. True where the
// window is not on X: there the question does not arise.
bool DirectRenderingOffered(SDL_Window* window);
