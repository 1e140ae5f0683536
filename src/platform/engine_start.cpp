// Start-up and shut-down of the engine, the display settings, and the one
// place where window messages are pumped, on whichever backend is linked.
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/engine_state.h"

#include <cstdlib>

EngineState engine;

namespace {

void StopAtExit() {
    StopEngine();
}

bool Start() {
    if (!BackendOpen(engine.startError)) {
        return false;
    }
    if (!OpenFont(engine.startError)) {
        return false;
    }
    engine.started = true;
    engine.nextPaceMicros = BackendClockMicros();
    BeginFrame();
    return true;
}

} // namespace

bool StartEngine() {
    if (engine.started) {
        return true;
    }
    // Textures, renderer, window, fonts and SDL are released when the process
    // exits, however main ends.
    static const bool stopRegistered = std::atexit(StopAtExit) == 0;
    (void)stopRegistered;

    engine.startError.clear();
    if (Start()) {
        return true;
    }
    const std::string error = engine.startError;
    StopEngine();
    engine.startError = error;
    return false;
}

void StopEngine() {
    // Everything that holds a texture goes before the renderer, the renderer
    // before its window or surface, fonts before TTF, all before SDL.
    engine.building = {};
    engine.lastPresented = {};
    engine.textCache.clear();
    engine.canvas.reset();
    for (auto& image : engine.images) {
        image.reset();
    }
    engine.retiredImages.clear();
    engine.font.reset();
    engine.numberFont.reset();
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
    engine.renderer.reset();
    BackendClose();
    SDL_Quit();

    // A fresh engine for whoever starts the next one: new tables, default
    // settings.
    engine = EngineState{};
    ResetDevices();
}

const std::string& EngineStartError() {
    return engine.startError;
}

void SetDisplayMode(int width, int height, int depth) {
    // 32-bit colour is all the engine draws; another depth is a mode this
    // screen cannot show, and a failed mode change does nothing.
    if (!engine.started || width < 1 || height < 1 || depth != 32) {
        return;
    }
    BackendSetDisplayMode(width, height);
    RedrawSoon();
}

void SetFullScreen() {
    if (engine.started) {
        BackendSetFullScreen();
        RedrawSoon();
    }
}

void MaximizeWindow() {
    if (engine.started) {
        BackendMaximizeWindow();
        RedrawSoon();
    }
}

// Nothing but RefreshScreen ever draws or presents here, and pumping never
// sleeps: the engine always refreshes by hand.
void SetManualRefresh() {}

void SetFrameRateLimit(int rate) {
    engine.frameRateLimit = rate > 0 ? rate : 0;
}

void DisableEscapeQuit() {
    engine.escapeQuits = false;
}

void DrawSpritesFirst() {
    engine.spritesFirst = true;
}

bool CheckRunning() {
    return !engine.closed;
}

void PumpMessages() {
    // After a close request no message reaches the program: the pointer
    // stays. The window stays on the screen until the process ends, though,
    // and is still repainted when it is uncovered.
    if (!engine.closed) {
        DevicesAtPump();
        BackendPumpMessages();
    } else {
        BackendKeepWindowPainted();
    }
}
