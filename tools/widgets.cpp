/*
 * Draws the parts that controls share: bordered rounded tiles in three looks, and the marks laid
 * over them. MakeControl creates a canvas and passes an inset rectangle to DrawControl; the mark
 * functions add to a canvas the caller already has.
 */
#include "widgets.h"

void DrawControl(Canvas& canvas, float x, float y, float width, float height, Look look) {
    // Each border is a full-size shape with a smaller one over it, the radius reduced by the same
    // 1 or 2 pixels to keep the edge even.
    switch (look) {
    case Look::Plain:
        FillRoundedRect(canvas, x, y, width, height, RadiusControl, ColorControlBorder);
        FillRoundedRect(canvas, x + 1, y + 1, width - 2, height - 2, RadiusControl - 1,
                        ColorControl);
        break;
    case Look::Chosen:
        FillRoundedRect(canvas, x, y, width, height, RadiusControl, ColorAccent);
        FillRoundedRect(canvas, x + 2, y + 2, width - 4, height - 4, RadiusControl - 2,
                        ColorAccentLight);
        break;
    case Look::Primary:
        FillRoundedRect(canvas, x, y, width, height, RadiusControl,
                        Mix(ColorAccent, Color{0, 0, 0}, 0.2f));
        FillRoundedRect(canvas, x + 1, y + 1, width - 2, height - 2, RadiusControl - 1,
                        ColorAccent);
        break;
    }
}

Canvas MakeControl(int width, int height, Color backdrop, Look look) {
    Canvas canvas = MakeCanvas(width, height, backdrop);
    DrawControl(canvas, ControlInset, ControlInset, width - 2 * ControlInset,
                height - 2 * ControlInset, look);
    return canvas;
}

void DrawTick(Canvas& canvas, float cx, float cy, float size, Color color) {
    // For size 12, t is 6: the strokes run from (-6, 0) through (-1.8, 4.2) to (6, -4.2) around
    // the centre.
    const float t = size / 2;
    DrawLine(canvas, cx - t, cy, cx - t * 0.3f, cy + t * 0.7f, 2.2f, color);
    DrawLine(canvas, cx - t * 0.3f, cy + t * 0.7f, cx + t, cy - t * 0.7f, 2.2f, color);
}

void DrawChosenMarks(Canvas& canvas) {
    const float height = static_cast<float>(canvas.height);
    // The pill stops 10 pixels short of top and bottom, so the canvas must be taller than 20.
    FillRoundedRect(canvas, 6, 10, 4, height - 20, 2, ColorAccent);
    DrawTick(canvas, canvas.width - 20.0f, height / 2, 12, ColorAccent);
}

void DrawCrossBadge(Canvas& canvas, float cx, float cy, float radius) {
    FillCircle(canvas, cx, cy, radius + 1.5f, ColorControl);
    FillCircle(canvas, cx, cy, radius, ColorDanger);
    const float a = radius * 0.45f;
    DrawLine(canvas, cx - a, cy - a, cx + a, cy + a, 1.6f, ColorControl);
    DrawLine(canvas, cx - a, cy + a, cx + a, cy - a, 1.6f, ColorControl);
}
