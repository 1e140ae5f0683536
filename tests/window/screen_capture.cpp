// The screen read back over Xlib rather than by starting ImageMagick's
// import for every picture: a process start per read made the reads slow
// and the machine busier just when a test waits for a short-lived frame.
#include "picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* connection) const { XCloseDisplay(connection); }
};

struct ImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// One channel of a pixel, scaled to 8 bits from its mask.
uint8_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) {
        return 0;
    }
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long maximum = mask >> std::countr_zero(mask);
    return uint8_t(value * 255 / maximum);
}

} // namespace

std::optional<Picture> CaptureScreen(const std::string& display, std::string* error) {
    const std::unique_ptr<Display, DisplayCloser> connection(XOpenDisplay(display.c_str()));
    if (!connection) {
        if (error != nullptr) {
            *error = "cannot connect to X display " + display;
        }
        return std::nullopt;
    }
    const Window root = DefaultRootWindow(connection.get());
    XWindowAttributes attributes;
    if (XGetWindowAttributes(connection.get(), root, &attributes) == 0) {
        if (error != nullptr) {
            *error = "no root window on " + display;
        }
        return std::nullopt;
    }
    const std::unique_ptr<XImage, ImageDestroyer> image(
        XGetImage(connection.get(), root, 0, 0, unsigned(attributes.width),
                  unsigned(attributes.height), AllPlanes, ZPixmap));
    if (!image) {
        if (error != nullptr) {
            *error = "XGetImage failed on " + display;
        }
        return std::nullopt;
    }
    Picture picture = BlankPicture(attributes.width, attributes.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            picture.Set(x, y,
                        {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                         Channel(pixel, image->blue_mask)});
        }
    }
    return picture;
}
