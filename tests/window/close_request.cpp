/*
 * Each call opens its own connection, sends one event and closes again, so no X state outlives it.
 */
#include "close_request.h"

#include <X11/Xlib.h>

bool RequestWindowClose(const std::string& display, unsigned long window, std::string& error) {
    Display* connection = XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        error = "cannot connect to X display " + display;
        return false;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With propagation off and an empty mask, the server delivers the event to the client that
    // created the window. A zero result means only that the event could not be encoded.
    const Status sent = XSendEvent(connection, window, False, NoEventMask, &event);
    XSync(connection, False);
    XCloseDisplay(connection);
    if (sent == 0) {
        error = "XSendEvent failed";
        return false;
    }
    return true;
}
