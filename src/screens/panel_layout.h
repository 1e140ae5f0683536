// The side panel and the bottom bar: rectangles of their controls and where
// their sprites and texts go.
#pragma once

#include "screens/controls.h"

constexpr Rect SmallButtonRect{150, 180, 700, 730};
constexpr Rect BigButtonRect{200, 230, 700, 730};
constexpr Rect WallToolRect{1065, 1260, 50, 97};
constexpr Rect StartToolRect{1065, 1260, 98, 145};
constexpr Rect FinishToolRect{1065, 1260, 146, 196};
constexpr Rect SearchSpeedRects[4] = {
    {1096, 1127, 271, 302}, {1132, 1163, 271, 302}, {1168, 1199, 271, 302}, {1204, 1235, 271, 302}};
constexpr Rect PathSpeedRects[4] = {
    {1096, 1127, 366, 397}, {1132, 1163, 366, 397}, {1168, 1199, 366, 397}, {1204, 1235, 366, 397}};
constexpr Rect DetailedSwitchRect{850, 899, 690, 740};
constexpr Rect GridLinesSwitchRect{900, 949, 690, 740};
constexpr Rect InfoButtonRect{950, 999, 690, 740};
constexpr Rect ExitButtonRect{1000, 1050, 690, 740};

// Digits sit 12 pixels right of and 8 below their button's corner.
constexpr int DigitOffsetX = 12;
constexpr int DigitOffsetY = 8;
