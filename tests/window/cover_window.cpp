/*
 * Show opens a connection and keeps it, since the server destroys a client's windows when its
 * connection closes. Remove ends both and clears the fields, so the destructor can call it again
 * harmlessly.
 */
#include "cover_window.h"

#include <X11/Xlib.h>

bool CoverWindow::Show(const std::string& display, Rect rect, std::string& error) {
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) {
        error = "cannot open the display " + display;
        return false;
    }
    connection = x;
    // Packs red, green and blue a byte each: {3, 201, 7} gives 0x03C907.
    const unsigned long fill =
        (unsigned long)CoverColour.r << 16 | (unsigned long)CoverColour.g << 8 | CoverColour.b;
    XSetWindowAttributes attributes{};
    // Keeps a window manager from moving or framing the cover.
    attributes.override_redirect = True;
    attributes.background_pixel = fill;
    window = XCreateWindow(x, DefaultRootWindow(x), rect.x, rect.y, unsigned(rect.width),
                           unsigned(rect.height), 0, CopyFromParent, InputOutput, CopyFromParent,
                           CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(x, window);
    XSync(x, False);
    return true;
}

void CoverWindow::Remove() {
    auto* x = static_cast<Display*>(connection);
    if (x == nullptr) {
        return;
    }
    if (window != 0) {
        XDestroyWindow(x, window);
    }
    XSync(x, False);
    XCloseDisplay(x);
    connection = nullptr;
    window = 0;
}
