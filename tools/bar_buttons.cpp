// The choice buttons (cell size and speeds, with the program's black digit on
// them) and the icons of the bottom bar: detailed view, grid lines, help and
// the way back to the title. All sit on a card, so their corners show its fill.
#include "layout/screen_layout.h"
#include "pictures.h"
#include "widgets.h"

namespace {

constexpr int IconWidth = Width(GridLinesSwitchRect);
constexpr int IconHeight = Height(GridLinesSwitchRect);

} // namespace

Canvas MakeChoiceButton(bool chosen) {
    return MakeControl(31, 31, ColorCard, chosen ? Look::Chosen : Look::Plain);
}

Canvas MakeDetailedSwitch(bool on) {
    // A big cell with its three costs written in.
    Canvas tile = MakeControl(IconWidth, IconHeight, ColorCard, on ? Look::Chosen : Look::Plain);
    const int size = 32;
    const int left = (IconWidth - size) / 2;
    const int top = (IconHeight - size) / 2;
    Canvas cell = MakeCell(CellKind::Open, size);
    Paste(tile, cell, left, top);
    const TextStyle digits{9, Weight::Bold, ColorInk};
    DrawText(tile, digits, "14", left + 2, top + 1);
    DrawText(tile, digits, "10", left + size - 2, top + 1, Align::Right);
    DrawText(tile, digits, "24", left + size - 2, top + size - 12, Align::Right);
    return tile;
}

Canvas MakeGridSwitch(bool on) {
    Canvas tile = MakeControl(IconWidth, IconHeight, ColorCard, on ? Look::Chosen : Look::Plain);
    const Color line = on ? ColorAccent : ColorInkMuted;
    const float size = 24;
    const float left = (IconWidth - size) / 2;
    const float top = (IconHeight - size) / 2;
    for (int i = 0; i <= 3; ++i) {
        const float at = i * size / 3;
        DrawLine(tile, left + at, top, left + at, top + size, 1.5f, line);
        DrawLine(tile, left, top + at, left + size, top + at, 1.5f, line);
    }
    if (!on) {
        // Struck through: the lines are hidden.
        DrawLine(tile, left - 3, top + size + 3, left + size + 3, top - 3, 4.5f, ColorControl);
        DrawLine(tile, left - 3, top + size + 3, left + size + 3, top - 3, 2.0f, ColorDanger);
    }
    return tile;
}

Canvas MakeInfoButton() {
    Canvas tile = MakeControl(IconWidth, IconHeight, ColorCard, Look::Plain);
    const float cx = IconWidth / 2.0f;
    const float cy = IconHeight / 2.0f;
    FillCircle(tile, cx, cy, 12, ColorAccent);
    FillCircle(tile, cx, cy - 6, 1.9f, ColorControl);
    FillRoundedRect(tile, cx - 1.6f, cy - 2.5f, 3.2f, 10.5f, 1.2f, ColorControl);
    return tile;
}

Canvas MakeExitButton() {
    // A door with an arrow leaving through it.
    Canvas tile = MakeControl(Width(GridExitButtonRect), IconHeight, ColorCard, Look::Plain);
    const float cy = IconHeight / 2.0f;
    StrokeRoundedRect(tile, 24, cy - 12, 14, 24, 2.5f, 2.2f, ColorInk);
    FillRect(tile, 23, static_cast<int>(cy) - 5, 4, 10, ColorControl);
    DrawLine(tile, 13, cy, 31, cy, 2.4f, ColorInk);
    DrawLine(tile, 13, cy, 19, cy - 6, 2.4f, ColorInk);
    DrawLine(tile, 13, cy, 19, cy + 6, 2.4f, ColorInk);
    return tile;
}
