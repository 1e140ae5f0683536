#include "cover_window.h"

#include <X11/Xlib.h>

bool CoverWindow::Show(const std::string& display, int x, int y, int width, int height,
                       std::string& error) {
    Display* x11 = XOpenDisplay(display.c_str());
    if (x11 == nullptr) {
        error = "cannot connect to X display " + display;
        return false;
    }
    connection = x11;
    const int screen = DefaultScreen(x11);
    // Placed where asked with no window manager's say, and taking its own
    // button presses, as any application window does.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(x11, screen);
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | ExposureMask;
    const Window window = XCreateWindow(
        x11, RootWindow(x11, screen), x, y, unsigned(width), unsigned(height), 0, CopyFromParent,
        InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask, &attributes);
    XMapRaised(x11, window);
    XSync(x11, False);
    // Mapped once the server says it is viewable.
    for (int tries = 0; tries < 1000; ++tries) {
        XWindowAttributes state{};
        if (XGetWindowAttributes(x11, window, &state) != 0 && state.map_state == IsViewable) {
            return true;
        }
        XSync(x11, False);
    }
    error = "the covering window never became viewable";
    return false;
}

CoverWindow::~CoverWindow() {
    if (connection != nullptr) {
        XCloseDisplay(static_cast<Display*>(connection));
    }
}
