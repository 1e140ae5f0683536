// The window backend's input (platform_window): SDL's event queue for window
// messages and the pointer, the devices' own state for buttons and keys.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/window_device_codes.h"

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
