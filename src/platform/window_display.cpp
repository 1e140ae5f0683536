// The window backend's display settings (platform_window): the logical size
// the frames are letterboxed to, full screen and the maximised window.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/window_manager.h"
#include "platform/window_state.h"

#include <algorithm>

namespace {

// The window opens untitled and takes the program's name with its display
// mode, at set-up, so that task bars and window switchers can name it.
constexpr const char* WindowTitle = "Path Search Visualiser";

} // namespace

void BackendSetDisplayMode(int width, int height) {
    // Letterboxed with the aspect kept; SDL maps mouse events into this space.
    SDL_RenderSetLogicalSize(engine.renderer.get(), width, height);
    SDL_SetWindowTitle(windowed.window.get(), WindowTitle);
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
