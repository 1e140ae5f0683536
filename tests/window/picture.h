// Pictures as the tests see them: 8-bit RGB, read back from the X screen or
// from the program's bitmap files (with ImageMagick), and compared region by
// region. Magenta pixels of a picture are see-through, as in the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb Magenta = {255, 0, 255};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    Rgb At(int x, int y) const {
        const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }
    void Set(int x, int y, Rgb colour) {
        uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
    }
};

struct Rect {
    int x, y, width, height;
};

Picture BlankPicture(int width, int height);

// A binary PPM (P6) of 8 bits per channel; nullopt if it is not one.
std::optional<Picture> ParsePpm(const std::string& bytes);

// The whole X screen: the root window read straight from the X server, a
// few milliseconds even on a busy machine, so a wait samples often.
std::optional<Picture> CaptureScreen(const std::string& display, std::string* error = nullptr);

// A picture file as ImageMagick reads it.
std::optional<Picture> LoadPictureFile(const std::string& path, std::string* error = nullptr);

// The part of a picture inside rect.
Picture Crop(const Picture& picture, Rect rect);

// Draws picture over canvas with its top-left at (x, y), leaving the
// canvas where the picture is magenta or outside the canvas.
void DrawOver(Picture& canvas, const Picture& picture, int x, int y);

// Channels closer than this count as the same colour.
constexpr int ColourTolerance = 6;

bool SameColour(Rgb a, Rgb b);

// Pixels where shot, read at (x, y) onwards, differs from the non-magenta
// pixels of expected.
int DifferentPixels(const Picture& shot, int x, int y, const Picture& expected);

// Whether shot shows every non-magenta pixel of expected from (x, y) on;
// stops at the first that differs, so reading a screen cell by cell is fast.
bool Shows(const Picture& shot, int x, int y, const Picture& expected);

// The same, skipping the pixels inside any of the holes (screen positions).
int DifferentPixelsOutside(const Picture& shot, int x, int y, const Picture& expected,
                           const std::vector<Rect>& holes);

// Brightness 0 to 255.
int Brightness(Rgb colour);
