// Two questions only the X server can answer: whether a window manager runs
// (the EWMH check: it names, on the root window, a child window of its own
// that names itself back) and whether OpenGL can reach a graphics card.
// Kept apart because the X headers bring macros the rest of the engine
// should not see.
#include "platform/window_manager.h"

#include <SDL_syswm.h>

namespace {

bool ignoredError = false;

int IgnoreError(Display*, XErrorEvent*) {
    ignoredError = true;
    return 0;
}

// The window named by the property on window, or 0.
Window NamedWindow(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

} // namespace

bool WindowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true; // not X: the compositor is the window manager
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window child = NamedWindow(display, DefaultRootWindow(display), check);
    if (child == 0) {
        return false;
    }
    // A window manager that died leaves the property behind, naming a
    // window that is gone: asking about it is an X error, not a crash.
    XSync(display, False);
    ignoredError = false;
    auto* previous = XSetErrorHandler(IgnoreError);
    const Window self = NamedWindow(display, child, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !ignoredError && self == child;
}

bool DirectRenderingOffered(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "DRI3", &opcode, &event, &error) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &error);
}
