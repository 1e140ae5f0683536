#include "screens/controls.h"

#include "platform/engine.h"

int32_t MouseInRect(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    // The position changes only while messages are pumped, so each read of a
    // call gives the same value.
    if (!(left < GetMouseX())) {
        return 0;
    }
    if (!(GetMouseX() < right)) {
        return 0;
    }
    if (!(top < GetMouseY())) {
        return 0;
    }
    if (!(GetMouseY() < bottom)) {
        return 0;
    }
    return 1;
}

bool Clicked(Rect rect) {
    return MouseInRect(rect) == 1 && GetMouseButtons() == MouseLeft;
}

void WaitForRelease() {
    while (GetMouseButtons() == MouseLeft) {
    }
}

void HoldOverlayUntilEnter(int sprite, int x, int y, int image, int priority) {
    while (GetScanCode() != ScanEnter) {
        SetSpritePriority(sprite, priority);
        PlaceSprite(sprite, x, y, image);
        RefreshScreen();
    }
    DeleteSprite(sprite);
}

void FlipOnClick(Rect rect, int32_t& setting) {
    // The second test finds the button released after the first has fired,
    // so one press never flips twice.
    if (Clicked(rect) && setting == 0) {
        WaitForRelease();
        setting = 1;
    }
    if (Clicked(rect) && setting == 1) {
        WaitForRelease();
        setting = 0;
    }
}

void DrawNumberAt(int x, int y, int32_t value) {
    DrawTextAt(x, y, IntegerToString(value));
}

void WaitBySpeed(int32_t speed) {
    constexpr int DelayBySpeed[5] = {0, 100, 70, 30, 5};
    if (speed >= 1 && speed <= 4) {
        WaitMilliseconds(DelayBySpeed[speed]);
    }
}
