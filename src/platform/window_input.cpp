// The window backend's input (platform_window): SDL's event queue, drained
// at every device read and every pump. Buttons and keys go to the engine's
// device state at once; window messages (pointer, close, repaint) wait for
// the next pump, so the pointer still moves only there.
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/engine_state.h"
#include "platform/window_device_codes.h"
#include "platform/window_state.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

enum MessageKind { MessagePointer, MessageEscape, MessageClose };

struct Message {
    MessageKind kind;
    int x = 0, y = 0;
};

struct PendingMessages {
    // In arrival order, consecutive pointer moves folded into one. Nothing
    // after a close is kept, and one Escape decides for every later one
    // (Escape-quits can only be turned off), so the list stays short
    // however long a busy wait lasts.
    std::vector<Message> list;
    bool redraw = false;
    bool escape = false;
    bool close = false;
    Uint32 sdlButtons = 0; // SDL's mask of the buttons held in the window
};

PendingMessages pending;

void Keep(Message message) {
    if (engine.closed || pending.close) {
        return; // after a close request no message is taken
    }
    if (message.kind == MessagePointer && !pending.list.empty() &&
        pending.list.back().kind == MessagePointer) {
        pending.list.back() = message;
        return;
    }
    if (message.kind == MessageEscape) {
        if (pending.escape) {
            return;
        }
        pending.escape = true;
    }
    pending.close = message.kind == MessageClose;
    pending.list.push_back(message);
}

bool InOurWindow(Uint32 windowId) {
    return windowId == SDL_GetWindowID(windowed.window.get());
}

// Any further button stands for 8; it stays held while either is down.
void ButtonChange(Uint8 button, bool down) {
    if (button < SDL_BUTTON_LEFT || button > SDL_BUTTON_X2) {
        return;
    }
    const int before = EngineButtonMask(pending.sdlButtons);
    if (down) {
        pending.sdlButtons |= SDL_BUTTON(button);
    } else {
        pending.sdlButtons &= ~SDL_BUTTON(button);
    }
    const int after = EngineButtonMask(pending.sdlButtons);
    for (int bit : {MouseLeft, MouseRight, MouseMiddle, MouseFurther}) {
        if ((after & bit) != 0 && (before & bit) == 0) {
            DevicePress(DeviceButtons, bit, true);
        } else if ((after & bit) == 0 && (before & bit) != 0) {
            DeviceRelease(DeviceButtons, bit);
        }
    }
}

int PcCode(SDL_Scancode sdl) {
    for (const ScanCodePair& pair : ScanCodeTable) {
        if (pair.sdl == sdl) {
            return pair.pc;
        }
    }
    return 0;
}

void ReleaseEverything() {
    pending.sdlButtons = 0;
    DeviceReleaseAll();
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Keep({MessageClose});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // No pump follows a close, but the window stays until the process
        // ends and is still drawn afresh when uncovered.
        if (engine.closed) {
            RedrawSoon();
        } else {
            pending.redraw = true;
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys that go up in another window would never come up here.
        ReleaseEverything();
        break;
    default:
        break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Keep({MessageClose});
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
        // SDL has already mapped these into the display space.
        Keep({MessagePointer, event.motion.x, event.motion.y});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only what our own window receives; with a press there, X sends
        // the release here too.
        if (InOurWindow(event.button.windowID)) {
            ButtonChange(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            Keep({MessagePointer, event.button.x, event.button.y});
        }
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0) {
            DevicePress(DeviceKeys, PcCode(event.key.keysym.scancode), true);
        }
        if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
            Keep({MessageEscape});
        }
        break;
    case SDL_KEYUP:
        DeviceRelease(DeviceKeys, PcCode(event.key.keysym.scancode));
        break;
    default:
        break;
    }
}

// Every event SDL has, so that its queue never fills in a long busy wait.
void Drain() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        HandleEvent(event);
    }
}

} // namespace

void BackendPumpMessages() {
    Drain();
    if (pending.redraw) {
        RedrawSoon();
    }
    for (const Message& message : pending.list) {
        if (message.kind == MessagePointer) {
            engine.mouseX = message.x;
            engine.mouseY = message.y;
        } else if (message.kind == MessageClose ||
                   (message.kind == MessageEscape && engine.escapeQuits)) {
            engine.closed = true;
            break;
        }
    }
    const Uint32 buttons = pending.sdlButtons;
    pending = PendingMessages{};
    pending.sdlButtons = buttons;
}

void ResetWindowInput() {
    pending = PendingMessages{};
}

void BackendReadDevices() {
    Drain();
}

void BackendKeepWindowPainted() {
    // The same drain as a read: after a close it takes no message, and an
    // uncovered window is drawn afresh.
    Drain();
}

void BackendYield() {
    // A read a millisecond: a release is still seen within about one, and a
    // held button costs a few per cent of a core (measured against
    // SDL_WaitEventTimeout, which cost more).
    std::this_thread::sleep_for(std::chrono::microseconds(1000));
}
