// What every button of both screens rests on: the strict rectangle hit test,
// the click, the release wait and the overlay held until Enter.
#pragma once

#include "layout/screen_layout.h"

#include <cstdint>

// 1 when the pointer lies strictly inside; an edge is outside.
int32_t MouseInRect(int32_t left, int32_t right, int32_t top, int32_t bottom);
inline int32_t MouseInRect(Rect rect) {
    return MouseInRect(rect.left, rect.right, rect.top, rect.bottom);
}

// The pointer inside and the left button alone held.
bool Clicked(Rect rect);

// Spins while the left button alone is held: no frame, no message pumped.
void WaitForRelease();

// Shows the overlay, presenting frames, until Enter is held; then removes it.
void HoldOverlayUntilEnter(int sprite, int x, int y, int image, int priority);

// A switch: a press flips setting between 0 and 1 once, however long it is
// held; the screen stands still until the release.
void FlipOnClick(Rect rect, int32_t& setting);

// A number in decimal, for the panel's coordinates and the search's costs.
void DrawNumberAt(int x, int y, int32_t value);

// The wait after one step of the search or of the path drawing: 100, 70, 30
// or 5 milliseconds for speeds 1 to 4.
void WaitBySpeed(int32_t speed);
