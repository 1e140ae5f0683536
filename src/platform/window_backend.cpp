// The engine on a real SDL window: a renderer that waits for the retrace
// where it can, the clock of the machine, SDL's event queue for window
// messages and the devices' own state for buttons and keys.
#include "platform/backend.h"
#include "platform/device_codes.h"
#include "platform/engine_state.h"
#include "platform/window_manager.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;

// The window backend's own state, from BackendOpen to BackendClose.
struct WindowState {
    WindowPtr window;
    bool vsync = false;
    bool fullScreen = false;
};
WindowState windowed;

uint64_t NowMicros() {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
            .count());
}

void SleepUntilMicros(uint64_t when) {
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(when)));
}

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// A GL driver that rasterises on the CPU (Mesa's llvmpipe, as under Xvfb)
// costs more than SDL's own software renderer for the same frames.
bool RendersOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view device(reinterpret_cast<const char*>(name));
    return device.find("llvmpipe") != std::string_view::npos ||
           device.find("softpipe") != std::string_view::npos ||
           device.find("swrast") != std::string_view::npos;
}

} // namespace

bool BackendOpen(std::string& error) {
    // Ctrl+C and kill end the process as usual instead of queueing a close
    // request that a busy wait would never look at.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SdlError("cannot start SDL video");
        return false;
    }
    // With no display SDL falls back to a driver that shows nothing; a window
    // nobody can see is a failure, unless that driver was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") &&
        SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        error = "no display to open a window on (is DISPLAY set?)";
        return false;
    }
    windowed.window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           WindowWidth, WindowHeight,
                                           SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!windowed.window) {
        error = SdlError("cannot open a window");
        return false;
    }
    // Where OpenGL could only rasterise on the CPU, SDL's software renderer
    // draws the same frames for less, and asking for OpenGL first would load
    // a whole GL driver (some 60 MB) for nothing.
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (driverChosen || DirectRenderingOffered(windowed.window.get())) {
        engine.renderer.reset(
            SDL_CreateRenderer(windowed.window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    }
    if (!engine.renderer || (!driverChosen && RendersOnTheCpu(engine.renderer.get()))) {
        engine.renderer.reset();
        // The window's own surface is then a plain X image, not a texture
        // of yet another renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        engine.renderer.reset(SDL_CreateRenderer(
            windowed.window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    }
    if (!engine.renderer) {
        error = SdlError("cannot create a renderer");
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(engine.renderer.get(), &info);
    windowed.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

void BackendClose() {
    windowed = WindowState{};
}

namespace {

// Holds the presents to the pace: by the clock where the renderer did not
// wait for the retrace, and always for frames that needed no drawing. A
// present that did wait is still held to three quarters of a frame, against
// drivers that only say they wait.
void KeepPace(bool waitedForRetrace) {
    const int rate = PaceRate();
    const uint64_t interval = 1000000u / uint64_t(rate);
    uint64_t now = NowMicros();
    if (waitedForRetrace && rate == 60) {
        const uint64_t earliest = engine.nextPaceMicros - interval / 4;
        if (now < earliest) {
            SleepUntilMicros(earliest);
            now = earliest;
        }
        engine.nextPaceMicros = now + interval;
        return;
    }
    if (now < engine.nextPaceMicros) {
        SleepUntilMicros(engine.nextPaceMicros);
        engine.nextPaceMicros += interval;
    } else {
        engine.nextPaceMicros = now + interval;
    }
}

} // namespace

void BackendPresent(const Frame& frame, bool changed) {
    if (changed) {
        ComposeFrame(frame);
        SDL_RenderPresent(engine.renderer.get());
    }
    KeepPace(changed && windowed.vsync);
}

namespace {

void HandleMessage(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        engine.closed = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            engine.closed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            RedrawSoon();
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL has already mapped these into the display space.
        engine.mouseX = event.motion.x;
        engine.mouseY = event.motion.y;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        engine.mouseX = event.button.x;
        engine.mouseY = event.button.y;
        break;
    case SDL_KEYDOWN:
        if (engine.escapeQuits && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            engine.closed = true;
        }
        break;
    default:
        break;
    }
}

} // namespace

void BackendPumpMessages() {
    SDL_Event event;
    while (!engine.closed && SDL_PollEvent(&event) != 0) {
        HandleMessage(event);
    }
}

void BackendWait(int milliseconds) {
    const uint64_t end = NowMicros() + uint64_t(std::max(milliseconds, 0)) * 1000u;
    PumpMessages();
    // Short sleeps between pumps: the pointer keeps following the mouse and
    // a close request ends the wait at once.
    for (uint64_t now = NowMicros(); !engine.closed && now <= end; now = NowMicros()) {
        SleepUntilMicros(std::min(end + 1, now + 1000));
        PumpMessages();
    }
}

// SDL keeps the global button state from one pointer query to the next and
// queries again only when a pumped input event says it changed; without the
// pump a busy release wait would see the button held for ever.
int BackendMouseButtons() {
    SDL_PumpEvents();
    return EngineButtonMask(SDL_GetGlobalMouseState(nullptr, nullptr));
}

// SDL_PumpEvents brings the device state up to date; the events it queues
// wait there for the next message pump.
int BackendScanCode() {
    SDL_PumpEvents();
    return LowestHeldScanCode(SDL_GetKeyboardState(nullptr));
}

bool BackendEscapeHeld() {
    SDL_PumpEvents();
    return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_ESCAPE] != 0;
}

uint64_t BackendClockMicros() {
    return NowMicros();
}

void BackendSetDisplayMode(int width, int height) {
    // Letterboxed with the aspect kept; SDL maps mouse events into this space.
    SDL_RenderSetLogicalSize(engine.renderer.get(), width, height);
}

void BackendSetFullScreen() {
    SDL_Window* window = windowed.window.get();
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(display, &bounds) != 0) {
        return;
    }
    if (!WindowManagerRuns(window) ||
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        // Nobody would honour the request: cover the screen ourselves.
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
    }
    windowed.fullScreen = true;
}

void BackendMaximizeWindow() {
    // A full-screen window is already as large as it gets.
    if (!windowed.fullScreen) {
        SDL_MaximizeWindow(windowed.window.get());
    }
}
