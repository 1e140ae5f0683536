// The window backend's own state (platform_window), from BackendOpen to
// BackendClose: the window, and what the renderer and the screen settled on.
#pragma once

#include "platform/sdl_handles.h"

struct WindowState {
    WindowPtr window;
    bool vsync = false;      // the renderer waits for a real retrace
    bool fullScreen = false; // SetFullScreen has covered the screen
};

extern WindowState windowed;

// What window_input.cpp has taken from SDL and not yet handed on.
void ResetWindowInput();
