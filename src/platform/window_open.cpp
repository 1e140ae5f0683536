// The window backend's opening (platform_window): SDL's video, a window and
// a renderer that waits for the retrace, chosen for what the X server offers.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/window_manager.h"
#include "platform/window_state.h"

#include <cstdlib>
#include <string_view>

WindowState windowed;

namespace {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 480;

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

// Only a driver on a graphics card waits for a retrace that exists. The
// software renderer and a GL that rasterises on the CPU accept the vsync
// flag and then present as fast as they are called (under Xvfb, with no
// screen behind it, there is no retrace at all); those are paced by the
// clock instead.
bool RetraceIsReal(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) == 0 && !RendersOnTheCpu(renderer);
}

// Names what was tried: a display that is set but could not be reached is a
// different trouble from none being set at all.
std::string NoDisplayReason() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string tried;
    if (x11 != nullptr && *x11 != '\0') {
        tried = std::string("the X display ") + x11 + " (DISPLAY)";
    }
    if (wayland != nullptr && *wayland != '\0') {
        tried += (tried.empty() ? "" : " nor ") + std::string("the Wayland display ") + wayland +
                 " (WAYLAND_DISPLAY)";
    }
    if (tried.empty()) {
        return "cannot open the window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY)";
    }
    return "cannot open the window: cannot reach " + tried;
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
        error = NoDisplayReason();
        return false;
    }
    windowed.window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           WindowWidth, WindowHeight,
                                           SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!windowed.window) {
        error = SdlError("cannot open the window");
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
    windowed.vsync = RetraceIsReal(engine.renderer.get());
    return true;
}

void BackendClose() {
    windowed = WindowState{};
    ResetWindowInput();
}
