// The headless backend's display (platform_headless): a 1280 x 768 software
// surface that frames are composed on, and the record kept of each present.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/headless_state.h"

bool BackendOpen(std::string& error) {
    if (!headless.armed) {
        error = "no HeadlessSession is armed for the headless engine";
        return false;
    }
    if (headless.options.failStart) {
        error = "cannot open the window: the headless session was told to fail StartEngine";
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
    if (const Script::Input* input = ScriptInputNow()) {
        engine.mouseX = input->x;
        engine.mouseY = input->y;
    }
    return true;
}

void BackendClose() {
    headless.canvas.reset();
}

void BackendPresent(const Frame& frame, bool changed) {
    RequireScriptInput();
    if (headless.options.drawFrames && (changed || !headless.canvasHoldsLastFrame)) {
        ComposeFrame(frame);
        SDL_RenderPresent(engine.renderer.get());
        headless.canvasHoldsLastFrame = true;
    } else if (!headless.options.drawFrames) {
        headless.canvasHoldsLastFrame = false;
    }
    AdvanceToRetrace();

    if (headless.options.keepFrames > 0) {
        Frame& record = headless.frames.emplace_back(frame);
        record.index = headless.framesPresented;
        record.time = ClockMilliseconds();
        while (headless.frames.size() > headless.options.keepFrames) {
            headless.frames.pop_front();
        }
    }
    ++headless.framesPresented;
    UseScript(false);
}

// The offscreen display is always the program's 1280 x 768 at full screen.
void BackendSetDisplayMode(int, int) {}
void BackendSetFullScreen() {}
void BackendMaximizeWindow() {}

// The offscreen surface is never covered.
void BackendKeepWindowPainted() {}

// A scripted run sees only the pictures of its own working directory.
std::string BackendProgramFolder() {
    return {};
}
