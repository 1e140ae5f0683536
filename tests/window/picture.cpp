/*
 * Turns picture files into 8-bit RGB pictures and compares pictures within a small colour
 * tolerance. LoadPictureFile has ImageMagick's convert write a PPM and hands its bytes to
 * ParsePpm, which gives a picture only when the header and the amount of pixel data agree. The
 * comparisons lay an expected picture over a shot at a given position and pass over its magenta
 * pixels. DifferentPixels, and Shows for a position that overhangs the shot, go through
 * DifferentPixelsOutside, where pixels off the shot are dealt with.
 */
#include "picture.h"

#include "child_process.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Skips whitespace and comments of a PPM header and reads one number.
bool ReadHeaderNumber(const std::string& bytes, size_t& at, int& value) {
    // Loops because a comment may be followed by more whitespace or by another comment; it ends on
    // the first byte that belongs to neither.
    for (;;) {
        while (at < bytes.size() && isspace(static_cast<unsigned char>(bytes[at]))) {
            ++at;
        }
        if (at < bytes.size() && bytes[at] == '#') {
            while (at < bytes.size() && bytes[at] != '\n') {
                ++at;
            }
            continue;
        }
        break;
    }
    const size_t begin = at;
    while (at < bytes.size() && isdigit(static_cast<unsigned char>(bytes[at]))) {
        ++at;
    }
    // A minus sign, a letter or the end of the data leaves no digits, and the header is refused.
    if (at == begin) {
        return false;
    }
    value = std::atoi(bytes.substr(begin, at - begin).c_str());
    return true;
}

} // namespace

Picture BlankPicture(int width, int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    // Three bytes per pixel, row after row without padding, as At and Set index them. Zero makes
    // the picture black, not see-through.
    picture.rgb.assign(size_t(width) * size_t(height) * 3, 0);
    return picture;
}

std::optional<Picture> ParsePpm(const std::string& bytes) {
    if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') {
        return std::nullopt;
    }
    size_t at = 2;
    int width = 0, height = 0, maximum = 0;
    // The order is width, height, maximum. Only 255 will do, because the bytes are copied below
    // without scaling.
    if (!ReadHeaderNumber(bytes, at, width) || !ReadHeaderNumber(bytes, at, height) ||
        !ReadHeaderNumber(bytes, at, maximum) || maximum != 255) {
        return std::nullopt;
    }
    ++at; // the single whitespace before the pixels
    const size_t size = size_t(width) * size_t(height) * 3;
    // A 2 x 2 picture needs 12 bytes after the header; bytes beyond that are ignored.
    if (width <= 0 || height <= 0 || bytes.size() < at + size) {
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.assign(bytes.begin() + long(at), bytes.begin() + long(at + size));
    return picture;
}

std::optional<Picture> LoadPictureFile(const std::string& path, std::string* error) {
    // The depth of 8 is there for ParsePpm, which takes no maximum but 255; "ppm:-" sends the
    // picture to standard output.
    const std::optional<std::string> bytes =
        RunForOutput({"convert", path, "-depth", "8", "ppm:-"}, "", Milliseconds(20000), error);
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<Picture> picture = ParsePpm(*bytes);
    if (!picture && error != nullptr) {
        *error = "convert gave no 8-bit PPM for " + path;
    }
    return picture;
}

Picture Crop(const Picture& picture, Rect rect) {
    Picture part = BlankPicture(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const int sx = rect.x + x, sy = rect.y + y;
            // Where rect reaches past the picture the part stays black, and it keeps the size of
            // rect. With rect.x = -2, columns 0 and 1 stay black and column 2 takes the picture's
            // column 0.
            if (sx >= 0 && sy >= 0 && sx < picture.width && sy < picture.height) {
                part.Set(x, y, picture.At(sx, sy));
            }
        }
    }
    return part;
}

void DrawOver(Picture& canvas, const Picture& picture, int x, int y) {
    for (int py = 0; py < picture.height; ++py) {
        const int cy = y + py;
        if (cy < 0 || cy >= canvas.height) {
            continue;
        }
        for (int px = 0; px < picture.width; ++px) {
            const int cx = x + px;
            const Rgb colour = picture.At(px, py);
            // Only exact magenta is see-through; a colour within the tolerance of it is drawn.
            if (cx >= 0 && cx < canvas.width && !(colour == Magenta)) {
                canvas.Set(cx, cy, colour);
            }
        }
    }
}

bool SameColour(Rgb a, Rgb b) {
    // The limit itself still matches: channels of 100 and 106 are the same, 100 and 107 are not.
    return std::abs(int(a.r) - int(b.r)) <= ColourTolerance &&
           std::abs(int(a.g) - int(b.g)) <= ColourTolerance &&
           std::abs(int(a.b) - int(b.b)) <= ColourTolerance;
}

int DifferentPixels(const Picture& shot, int x, int y, const Picture& expected) {
    return DifferentPixelsOutside(shot, x, y, expected, {});
}

bool Shows(const Picture& shot, int x, int y, const Picture& expected) {
    // The loop below reads the shot without bounds checks, so an overhanging position goes to the
    // counting version, which has them. It can still match if only magenta pixels hang over.
    if (x < 0 || y < 0 || x + expected.width > shot.width || y + expected.height > shot.height) {
        return DifferentPixels(shot, x, y, expected) == 0;
    }
    for (int py = 0; py < expected.height; ++py) {
        for (int px = 0; px < expected.width; ++px) {
            const Rgb want = expected.At(px, py);
            if (want != Magenta && !SameColour(shot.At(x + px, y + py), want)) {
                return false;
            }
        }
    }
    return true;
}

int DifferentPixelsOutside(const Picture& shot, int x, int y, const Picture& expected,
                           const std::vector<Rect>& holes) {
    int different = 0;
    for (int py = 0; py < expected.height; ++py) {
        for (int px = 0; px < expected.width; ++px) {
            const int sx = x + px, sy = y + py;
            // Holes are in the shot's coordinates and leave out their far edge: x = 10 with width
            // 5 covers 10 to 14.
            const bool inHole = std::any_of(holes.begin(), holes.end(), [&](const Rect& hole) {
                return sx >= hole.x && sx < hole.x + hole.width && sy >= hole.y &&
                       sy < hole.y + hole.height;
            });
            const Rgb want = expected.At(px, py);
            if (inHole || want == Magenta) {
                continue;
            }
            // A wanted pixel off the shot counts as different; testing the bounds first keeps At
            // inside the buffer.
            if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height ||
                !SameColour(shot.At(sx, sy), want)) {
                ++different;
            }
        }
    }
    return different;
}

int Brightness(Rgb colour) {
    // The weights add up to 1000, so white gives 255 and a grey gives its own level. The division
    // rounds down: pure red is 76245 / 1000 = 76.
    return (int(colour.r) * 299 + int(colour.g) * 587 + int(colour.b) * 114) / 1000;
}
