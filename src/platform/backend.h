// The backend operations, declared once for the shared core that calls them:
// platform_window and platform_headless each define all of them, and the
// binary links one of the two (the program the window, the tests headless).
#pragma once

#include "platform/frame_record.h"

#include <cstdint>
#include <string>

// Opens the display and sets engine.renderer to draw on it.
bool BackendOpen(std::string& error);
// Releases what BackendOpen made besides the renderer, which is gone by then.
void BackendClose();

// changed: the frame differs from the last one presented, or the screen lost
// it; an unchanged frame needs no composing, only the pace.
void BackendPresent(const Frame& frame, bool changed);
void BackendPumpMessages();
// After a close request: no message reaches the program any more, but a
// window uncovered meanwhile is drawn again.
void BackendKeepWindowPainted();
void BackendWait(int milliseconds);

// Brings the buttons and keys of devices.h up to date, at each device read.
void BackendReadDevices();
// A busy wait gives the processor away: until a device changes or for about
// a millisecond, by the backend's clock.
void BackendYield();

uint64_t BackendClockMicros();

// Where pictures not in the working directory are looked for, with a
// trailing slash; empty for nowhere else.
std::string BackendProgramFolder();

// Display settings, applied to a started engine.
void BackendSetDisplayMode(int width, int height);
void BackendSetFullScreen();
void BackendMaximizeWindow();
