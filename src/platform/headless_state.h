// The headless backend's own state (platform_headless): the script and where
// it stands, the virtual clock, the offscreen display and the records of
// frames and waits. Lives from a HeadlessSession's construction to its
// destruction. Also what the headless files offer each other.
#pragma once

#include "platform/headless.h"
#include "platform/sdl_handles.h"

#include <cstdint>
#include <deque>
#include <vector>

struct HeadlessState {
    bool armed = false;
    Script script;
    HeadlessOptions options;
    SurfacePtr canvas; // the offscreen display, from BackendOpen to BackendClose

    // Where the script stands: the segment in force and how much of its
    // length has been used.
    size_t segment = 0;
    int used = 0;
    size_t closeDeliveredIn = SIZE_MAX; // a segment's close request goes out once
    size_t tapsDeliveredIn = SIZE_MAX;  // and so do its taps

    uint64_t clockMicros = 0;
    uint64_t clockRemainder = 0; // keeps 1000/60 ms frames exact
    int framesPresented = 0;
    int deviceReads = 0;
    bool canvasHoldsLastFrame = false;

    std::deque<Frame> frames;
    std::vector<Wait> waits;
};

extern HeadlessState headless;

// The script (headless_script.cpp). The input in force, or null past the
// script's end; RequireScriptInput throws ScriptEnded there instead.
const Script::Input* ScriptInputNow();
const Script::Input& RequireScriptInput();
void SkipEmptySegments();
void UseScript(bool isRead); // one present (false) or device read (true)

// The virtual clock (headless_clock.cpp).
uint32_t ClockMilliseconds();
void AdvanceToRetrace(); // a present shows at the next tick of the display
