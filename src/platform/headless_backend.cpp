// The engine with no window: frames composed by SDL's software renderer on
// an offscreen surface, input taken from the script, time from a virtual
// clock that only presents and waits move.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/headless_state.h"

#include <algorithm>

HeadlessState headless;

namespace {

const Script::Input* InputNow() {
    const auto& segments = headless.script.Segments();
    return headless.segment < segments.size() ? &segments[headless.segment].input : nullptr;
}

// Every present, wait and device read needs the script to say what the user
// does; past its end the test has seen what it wanted.
const Script::Input& RequireInput() {
    const Script::Input* input = InputNow();
    if (input == nullptr) {
        throw ScriptEnded{};
    }
    return *input;
}

void SkipEmptySegments() {
    const auto& segments = headless.script.Segments();
    while (headless.segment < segments.size() && segments[headless.segment].count <= 0) {
        ++headless.segment;
    }
}

// One present or one device read of the segment's length is used up.
void Use(bool isRead) {
    const auto& segments = headless.script.Segments();
    if (headless.segment >= segments.size() || segments[headless.segment].countsReads != isRead) {
        return;
    }
    if (++headless.used >= segments[headless.segment].count) {
        ++headless.segment;
        headless.used = 0;
        SkipEmptySegments();
    }
}

bool Holds(const Script::Input& input, int scanCode) {
    return std::find(input.keys.begin(), input.keys.end(), scanCode) != input.keys.end();
}

uint32_t ClockMilliseconds() {
    return uint32_t(headless.clockMicros / 1000);
}

} // namespace

bool BackendOpen(std::string& error) {
    if (!headless.armed) {
        error = "no HeadlessSession is armed for the headless engine";
        return false;
    }
    if (headless.options.failStart) {
        error = "the headless session was told to fail StartEngine";
        return false;
    }
    headless.canvas.reset(SDL_CreateRGBSurfaceWithFormat(0, DisplayWidth, DisplayHeight, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    if (!headless.canvas) {
        error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
        return false;
    }
    engine.renderer.reset(SDL_CreateSoftwareRenderer(headless.canvas.get()));
    if (!engine.renderer) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return false;
    }
    headless.clockMicros = uint64_t(headless.options.startTime) * 1000u;
    SkipEmptySegments();
    // The pointer starts where the script first puts it.
    if (const Script::Input* input = InputNow()) {
        engine.mouseX = input->x;
        engine.mouseY = input->y;
    }
    return true;
}

void BackendClose() {
    headless.canvas.reset();
}

void BackendPresent(const Frame& frame, bool changed) {
    RequireInput();
    if (headless.options.drawFrames && (changed || !headless.canvasHoldsLastFrame)) {
        ComposeFrame(frame);
        SDL_RenderPresent(engine.renderer.get());
        headless.canvasHoldsLastFrame = true;
    } else if (!headless.options.drawFrames) {
        headless.canvasHoldsLastFrame = false;
    }
    // The retrace: a present shows at the next tick of the display.
    const int rate = PaceRate();
    headless.clockRemainder += 1000000u;
    headless.clockMicros += headless.clockRemainder / uint64_t(rate);
    headless.clockRemainder %= uint64_t(rate);

    if (headless.options.keepFrames > 0) {
        Frame& record = headless.frames.emplace_back(frame);
        record.index = headless.framesPresented;
        record.time = ClockMilliseconds();
        while (headless.frames.size() > headless.options.keepFrames) {
            headless.frames.pop_front();
        }
    }
    ++headless.framesPresented;
    Use(false);
}

void BackendPumpMessages() {
    const Script::Input* input = InputNow();
    if (input == nullptr) {
        return;
    }
    engine.mouseX = input->x;
    engine.mouseY = input->y;
    if (input->close && headless.closeDeliveredIn != headless.segment) {
        headless.closeDeliveredIn = headless.segment;
        engine.closed = true;
    }
    if (engine.escapeQuits && Holds(*input, ScanEscape)) {
        engine.closed = true;
    }
}

void BackendWait(int milliseconds) {
    RequireInput();
    Wait wait{headless.framesPresented, ClockMilliseconds(), milliseconds, false};
    PumpMessages();
    if (engine.closed) {
        wait.returnedAtOnce = true;
    } else {
        headless.clockMicros += uint64_t(std::max(milliseconds, 0)) * 1000u;
    }
    headless.waits.push_back(wait);
}

int BackendMouseButtons() {
    const int buttons = RequireInput().buttons;
    ++headless.deviceReads;
    Use(true);
    return buttons;
}

int BackendScanCode() {
    const Script::Input& input = RequireInput();
    int lowest = 0;
    for (int key : input.keys) {
        if (key > 0 && (lowest == 0 || key < lowest)) {
            lowest = key;
        }
    }
    ++headless.deviceReads;
    Use(true);
    return lowest;
}

bool BackendEscapeHeld() {
    const bool held = Holds(RequireInput(), ScanEscape);
    ++headless.deviceReads;
    Use(true);
    return held;
}

uint64_t BackendClockMicros() {
    return headless.clockMicros;
}

// The offscreen display is always the program's 1280 x 768 at full screen.
void BackendSetDisplayMode(int, int) {}
void BackendSetFullScreen() {}
void BackendMaximizeWindow() {}
