// The looks shared by every control, so all buttons read as one family: a
// white rounded tile, the chosen one tinted and edged in the accent, the one
// main action filled with it.
#pragma once

#include "canvas.h"
#include "palette.h"
#include "text.h"

enum class Look { Plain, Chosen, Primary };

// Controls sit two pixels inside their picture so neighbours keep a gap.
constexpr int ControlInset = 2;
// Side panel tiles: the icon's centre and the caption's left edge.
constexpr int TileIconCentre = 24;
constexpr int TileCaptionLeft = 44;

constexpr TextStyle StyleCaption{15, Weight::Regular, ColorInk};
constexpr TextStyle StyleCaptionChosen{15, Weight::Bold, ColorInk};
constexpr TextStyle StyleCaptionPrimary{15, Weight::Bold, ColorControl};
constexpr TextStyle StyleHint{11, Weight::Regular, ColorInkMuted};

// A canvas of the given size, filled with backdrop, holding one control.
Canvas MakeControl(int width, int height, Color backdrop, Look look);
void DrawControl(Canvas& canvas, float x, float y, float width, float height, Look look);

// The accent pill at a chosen tile's left and the tick at its right.
void DrawChosenMarks(Canvas& canvas);
void DrawTick(Canvas& canvas, float cx, float cy, float size, Color color);
// A small red cross badge, the mark of the delete buttons.
void DrawCrossBadge(Canvas& canvas, float cx, float cy, float radius);
