// A picture being drawn: an opaque 32-bit SDL surface and the few shapes the
// pictures are made of. Shapes are anti-aliased from their signed distance, so
// edges blend with whatever lies under them; nothing here ever writes the
// transparent magenta unless asked to fill with it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

struct Color {
    uint8_t r, g, b;
    friend bool operator==(Color, Color) = default;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct Canvas {
    SurfacePtr surface;
    int width = 0;
    int height = 0;
};

Canvas MakeCanvas(int width, int height, Color fill);
Color PixelAt(const Canvas& canvas, int x, int y);
void SetPixel(Canvas& canvas, int x, int y, Color color);
// Mixes color into the pixel by coverage 0..1.
void BlendPixel(Canvas& canvas, int x, int y, Color color, float coverage);

void FillRect(Canvas& canvas, int x, int y, int width, int height, Color color);
// Copies source with its top-left corner at (x, y), clipped to the canvas.
void Paste(Canvas& canvas, const Canvas& source, int x, int y);

// Shapes in continuous coordinates: the pixel (x, y) covers [x, x + 1).
void FillRoundedRect(Canvas& canvas, float x, float y, float width, float height, float radius,
                     Color color);
// A border of the given thickness drawn inside the rectangle's edge.
void StrokeRoundedRect(Canvas& canvas, float x, float y, float width, float height, float radius,
                       float thickness, Color color);
void FillCircle(Canvas& canvas, float cx, float cy, float radius, Color color);
void StrokeCircle(Canvas& canvas, float cx, float cy, float radius, float thickness, Color color);
// A line with round caps.
void DrawLine(Canvas& canvas, float x0, float y0, float x1, float y1, float thickness, Color color);
void FillTriangle(Canvas& canvas, float x0, float y0, float x1, float y1, float x2, float y2,
                  Color color);

Color Mix(Color a, Color b, float t);

// Writes a 24-bit BMP, creating the folders on the way; false on failure.
bool SaveBmp(const Canvas& canvas, const std::string& path);
