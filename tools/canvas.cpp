/*
 * Draws shapes into a 32-bit surface by measuring how far each nearby pixel centre lies from the
 * shape's edge. A shape function passes its bounding box and a distance function to
 * FillByDistance, which turns distance into coverage and blends through BlendPixel, Mix and
 * SetPixel. FillRect and Paste leave the work to SDL and have hard edges. Row, Pack and PixelAt
 * rely on the ARGB8888 layout that MakeCanvas asks for, and the bounds checks rely on width and
 * height matching the surface.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// The pitch counts bytes and may include padding, so the row is found in bytes before the cast to
// pixels. y is not checked here.
uint32_t* Row(const Canvas& canvas, int y) {
    auto* bytes = static_cast<uint8_t*>(canvas.surface->pixels);
    return reinterpret_cast<uint32_t*>(bytes + y * canvas.surface->pitch);
}

uint32_t Pack(Color c) {
    // Alpha is fixed at 255, so the color (255, 128, 0) becomes 0xFFFF8000.
    return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// Runs over the pixels of a box and blends color by the coverage that the
// signed distance (negative inside) gives at each pixel centre.
template <typename Distance>
void FillByDistance(Canvas& canvas, float left, float top, float right, float bottom, Color color,
                    Distance distance) {
    // Widened by a pixel because soft edges reach half a pixel past the shape, then clipped to the
    // canvas. A box far outside gives a start beyond its end, and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
    const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(right)) + 1);
    const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(bottom)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = distance(x + 0.5f, y + 0.5f);
            // Distance is in pixels: a centre right on the edge gets half coverage, one 0.25
            // inside gets 0.75, and from 0.5 outside there is none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                BlendPixel(canvas, x, y, color, coverage);
            }
        }
    }
}

float RoundedRectDistance(float px, float py, float x, float y, float w, float h, float r) {
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    // Folding around the centre lets one corner stand for four; qx and qy are measured from the
    // centre of that corner's arc. For a 20 by 20 box at the origin with radius 4, the point
    // (19.5, 10) gives 3.5 and -6, so the distance is -0.5. At (19.5, 19.5) both are 3.5, and 4.95
    // - 4 leaves it 0.95 outside. The radius should not exceed half the shorter side.
    const float qx = std::abs(px - cx) - (w / 2 - r);
    const float qy = std::abs(py - cy) - (h / 2 - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - r;
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    // t is the place along the segment nearest to the point. Clamping it to the ends is what makes
    // the caps round, and a segment of no length keeps t at 0, which draws a dot.
    float t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

} // namespace

Canvas MakeCanvas(int width, int height, Color fill) {
    Canvas canvas;
    canvas.surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    canvas.width = width;
    canvas.height = height;
    FillRect(canvas, 0, 0, width, height, fill);
    return canvas;
}

Color PixelAt(const Canvas& canvas, int x, int y) {
    // No bounds check, so the caller must pass a pixel inside the canvas. The casts keep the low
    // eight bits of each shift, and alpha is dropped.
    const uint32_t p = Row(canvas, y)[x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

void SetPixel(Canvas& canvas, int x, int y, Color color) {
    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height) {
        Row(canvas, y)[x] = Pack(color);
    }
}

Color Mix(Color a, Color b, float t) {
    auto channel = [t](uint8_t from, uint8_t to) {
        // The subtraction is done in int, so it may go negative: from 200 to 100 at t = 0.25 gives
        // 175. t has to stay within 0..1 for the result to fit a byte.
        return static_cast<uint8_t>(std::lround(from + (to - from) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

void BlendPixel(Canvas& canvas, int x, int y, Color color, float coverage) {
    // Has to come before PixelAt below, which would read outside the surface.
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) {
        return;
    }
    SetPixel(canvas, x, y, coverage >= 1.0f ? color : Mix(PixelAt(canvas, x, y), color, coverage));
}

void FillRect(Canvas& canvas, int x, int y, int width, int height, Color color) {
    SDL_Rect rect{x, y, width, height};
    // SDL clips the rectangle to the surface, so it may hang over the edges.
    SDL_FillRect(canvas.surface.get(), &rect, Pack(color));
}

void Paste(Canvas& canvas, const Canvas& source, int x, int y) {
    SDL_Rect target{x, y, source.width, source.height};
    // Makes the blit a plain copy that ignores alpha. The mode stays set on the source's surface,
    // although the canvas is passed as const.
    SDL_SetSurfaceBlendMode(source.surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.surface.get(), nullptr, canvas.surface.get(), &target);
}

void FillRoundedRect(Canvas& canvas, float x, float y, float width, float height, float radius,
                     Color color) {
    FillByDistance(canvas, x, y, x + width, y + height, color, [&](float px, float py) {
        return RoundedRectDistance(px, py, x, y, width, height, radius);
    });
}

void StrokeRoundedRect(Canvas& canvas, float x, float y, float width, float height, float radius,
                       float thickness, Color color) {
    FillByDistance(canvas, x, y, x + width, y + height, color, [&](float px, float py) {
        const float d = RoundedRectDistance(px, py, x, y, width, height, radius);
        // Inside only where d lies between -thickness and 0. With thickness 2, d = -1 gives -1,
        // which is drawn, and d = -3 gives 1, which is not.
        return std::max(d, -(d + thickness));
    });
}

void FillCircle(Canvas& canvas, float cx, float cy, float radius, Color color) {
    FillByDistance(canvas, cx - radius, cy - radius, cx + radius, cy + radius, color,
                   [&](float px, float py) { return std::hypot(px - cx, py - cy) - radius; });
}

void StrokeCircle(Canvas& canvas, float cx, float cy, float radius, float thickness, Color color) {
    FillByDistance(canvas, cx - radius, cy - radius, cx + radius, cy + radius, color,
                   [&](float px, float py) {
                       const float d = std::hypot(px - cx, py - cy) - radius;
                       return std::max(d, -(d + thickness));
                   });
}

void DrawLine(Canvas& canvas, float x0, float y0, float x1, float y1, float thickness,
              Color color) {
    const float h = thickness / 2;
    // The box grows by half the thickness, since the line extends that far to both sides and past
    // its ends.
    FillByDistance(canvas, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h,
                   std::max(y0, y1) + h, color,
                   [&](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - h; });
}

void FillTriangle(Canvas& canvas, float x0, float y0, float x1, float y1, float x2, float y2,
                  Color color) {
    // Distance to a convex polygon: the largest signed distance to its edges,
    // with the edges oriented so that inside is negative whatever the winding.
    const float area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    // For (0, 0), (10, 0), (0, 10) the area value is 100 and the sign 1; the point (2, 2) is then
    // at -2 from the first edge, which is inside.
    const float sign = area > 0 ? 1.0f : -1.0f;
    auto edge = [sign](float px, float py, float ax, float ay, float bx, float by) {
        const float ex = bx - ax;
        const float ey = by - ay;
        // Dividing by the edge's length turns the cross product into pixels, so the three corners
        // must be distinct.
        return sign * ((px - ax) * ey - (py - ay) * ex) / std::hypot(ex, ey);
    };
    FillByDistance(canvas, std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}),
                   std::max({y0, y1, y2}), color, [&](float px, float py) {
                       return std::max({edge(px, py, x0, y0, x1, y1), edge(px, py, x1, y1, x2, y2),
                                        edge(px, py, x2, y2, x0, y0)});
                   });
}

bool SaveBmp(const Canvas& canvas, const std::string& path) {
    std::error_code error;
    // The error is left unread: a folder that could not be made shows up as a failed save below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // A plain 24-bit file: no alpha channel for a loader to misread.
    SurfacePtr plain(SDL_ConvertSurfaceFormat(canvas.surface.get(), SDL_PIXELFORMAT_BGR24, 0));
    // A failed conversion leaves plain null and returns false before SDL_SaveBMP is called.
    return plain && SDL_SaveBMP(plain.get(), path.c_str()) == 0;
}
