// The side panel's tiles, 195 pixels wide, stacked from y 50 to 749: tools,
// the two speed captions under their choice buttons, the search button, the
// step-by-step switch and the five delete buttons.
#include "layout/screen_layout.h"
#include "pictures.h"
#include "widgets.h"

#include <utility>
#include <vector>

namespace {

// Every tile in the panel is made at the width of the wall tool's rectangle.
constexpr int PanelWidth = Width(WallToolRect);

// The choice buttons lie over the caption: 51 to 82 pixels below its top,
// their left edges 31, 67, 103 and 139 pixels in, 31 wide.
constexpr int SpeedButtonLeft(int i) {
    // Turns a screen position into an offset within the caption. MakeSpeedCaption uses the search
    // offsets for the path caption as well, so both rows of choice buttons must sit at the same
    // distances from their captions.
    return SearchSpeedRects[i].left - SearchSpeedCaptionX;
}
constexpr int SpeedButtonWidth = Width(SearchSpeedRects[0]);
// A step takes a frame and then this wait: the labels say it is added.
constexpr const char* SpeedDelayLabel[4] = {"+100", "+70", "+30", "+5"};

void DrawCaption(Canvas& tile, const char* text, Look look) {
    // Any look other than Plain and Chosen gets the primary style.
    const TextStyle& style = look == Look::Plain    ? StyleCaption
                             : look == Look::Chosen ? StyleCaptionChosen
                                                    : StyleCaptionPrimary;
    DrawTextMiddle(tile, style, text, TileCaptionLeft, tile.height / 2);
}

void PasteCellIcon(Canvas& tile, CellKind kind, int size, int x, int y) {
    Canvas cell = MakeCell(kind, size);
    Paste(tile, cell, x, y);
}

} // namespace

Canvas MakeToolButton(Tool tool, bool selected) {
    constexpr struct {
        const char* caption;
        CellKind cell;
        int height;
    } Tools[] = {{"Wall", CellKind::Wall, 47},
                 {"Start position", CellKind::Start, 47},
                 {"Finish position", CellKind::Finish, 50}};
    const auto& entry = Tools[static_cast<int>(tool)];
    const Look look = selected ? Look::Chosen : Look::Plain;
    Canvas tile = MakeControl(PanelWidth, entry.height, ColorScreen, look);
    PasteCellIcon(tile, entry.cell, CellSmall, TileIconCentre - CellSmall / 2,
                  entry.height / 2 - CellSmall / 2);
    if (selected) {
        DrawChosenMarks(tile);
    }
    DrawCaption(tile, entry.caption, look);
    return tile;
}

Canvas MakeSpeedCaption(bool path) {
    const int height = path ? 87 : 95;
    Canvas card = MakeCanvas(PanelWidth, height, ColorScreen);
    const float inner = static_cast<float>(height - 2 * ControlInset);
    FillRoundedRect(card, ControlInset, ControlInset, PanelWidth - 2 * ControlInset, inner,
                    RadiusCard, ColorCardBorder);
    // The second rectangle is 1 pixel smaller on each side, with a radius smaller by 1, so the
    // first shows as an even outline round the corners too.
    FillRoundedRect(card, ControlInset + 1, ControlInset + 1, PanelWidth - 2 * ControlInset - 2,
                    inner - 2, RadiusCard - 1, ColorCard);
    const TextStyle title{14, Weight::Bold, ColorInk};
    DrawTextMiddle(card, title, path ? "Path speed" : "Search speed", 14, 17);
    DrawTextMiddle(card, StyleHint, path ? "ms / cell" : "ms / step", PanelWidth - 14, 17,
                   Align::Right);
    for (int i = 0; i < 4; ++i) {
        // The labels are centred at y 41, above the buttons that cover the card from 51 down. The
        // first is centred at x 31 + 31 / 2 = 46, the middle of its button.
        DrawTextMiddle(card, StyleHint, SpeedDelayLabel[i],
                       SpeedButtonLeft(i) + SpeedButtonWidth / 2, 41, Align::Centre);
    }
    return card;
}

Canvas MakeSearchButton() {
    Canvas tile = MakeControl(PanelWidth, 48, ColorScreen, Look::Primary);
    const float mid = tile.height / 2.0f;
    // The tile is 48 high, so mid is 24 and the play sign runs from y 17 to 31 with its tip at 24.
    FillTriangle(tile, TileIconCentre - 5.0f, mid - 7, TileIconCentre - 5.0f, mid + 7,
                 TileIconCentre + 7.0f, mid, ColorControl);
    DrawCaption(tile, "Search path", Look::Primary);
    return tile;
}

Canvas MakeStepButton(bool on) {
    const Look look = on ? Look::Chosen : Look::Plain;
    Canvas tile = MakeControl(PanelWidth, 48, ColorScreen, look);
    const float mid = tile.height / 2.0f;
    // "Next step": an arrow up against a bar.
    FillTriangle(tile, TileIconCentre - 7.0f, mid - 7, TileIconCentre - 7.0f, mid + 7,
                 TileIconCentre + 4.0f, mid, ColorInk);
    // The bar starts 1 pixel past the arrow's tip and has the arrow's height of 14, so the two
    // read as one sign.
    FillRect(tile, TileIconCentre + 5, static_cast<int>(mid) - 7, 3, 14, ColorInk);

    DrawTextMiddle(tile, on ? StyleCaptionChosen : StyleCaption, "Step by step", TileCaptionLeft,
                   tile.height / 2 - 7);
    DrawTextMiddle(tile, StyleHint, "key 1: next step", TileCaptionLeft, tile.height / 2 + 10);

    // The switch itself: knob left when off, right on an accent track when on.
    const float trackLeft = PanelWidth - 47.0f;
    const float trackWidth = 36.0f;
    const float trackHeight = 20.0f;
    FillRoundedRect(tile, trackLeft, mid - trackHeight / 2, trackWidth, trackHeight,
                    trackHeight / 2, on ? ColorAccent : ColorToggleOff);
    // On a tile 195 wide the track spans x 148 to 184. The knob's centre is half a track height
    // from either end: 158 when off, 174 when on. Its radius of 7.5 leaves a rim of 2.5 pixels.
    const float knobX = on ? trackLeft + trackWidth - trackHeight / 2 : trackLeft + trackHeight / 2;
    FillCircle(tile, knobX, mid, trackHeight / 2 - 2.5f, ColorControl);
    return tile;
}

Canvas MakeDeleteButton(Clears clears) {
    // Each icon shows the cells the button clears, crossed out.
    using Swatches = std::vector<CellKind>;
    // Indexed by the value of Clears, so the captions must follow the order of that enum.
    constexpr const char* Captions[] = {"Delete search", "Delete path", "Delete walls",
                                        "Delete all but walls", "Delete all"};
    const int index = static_cast<int>(clears);
    Swatches swatches;
    // The number of swatches chosen here picks the layout below. A new case must give one, two or
    // four, because the last branch reads four entries.
    switch (clears) {
    case Clears::Search:
        swatches = {CellKind::Closed, CellKind::Open};
        break;
    case Clears::Path:
        swatches = {CellKind::Road};
        break;
    case Clears::Walls:
        swatches = {CellKind::Wall};
        break;
    case Clears::AllButWalls:
        swatches = {CellKind::Start, CellKind::Open, CellKind::Road, CellKind::Finish};
        break;
    case Clears::All:
        swatches = {CellKind::Wall, CellKind::Start, CellKind::Road, CellKind::Finish};
        break;
    }
    Canvas tile = MakeControl(PanelWidth, 49, ColorScreen, Look::Plain);
    const int mid = tile.height / 2;
    const int left = TileIconCentre - 10;
    const int top = mid - 10;
    // Each layout fills the same square of 20 pixels: one cell of 20, two of 14 set 6 apart with
    // the second on top, or four of 10 in two rows. For i = 2 the offsets are 0 across and 10
    // down, the lower left.
    if (swatches.size() == 1) {
        PasteCellIcon(tile, swatches[0], 20, left, top);
    } else if (swatches.size() == 2) {
        PasteCellIcon(tile, swatches[0], 14, left, top);
        PasteCellIcon(tile, swatches[1], 14, left + 6, top + 6);
    } else {
        for (int i = 0; i < 4; ++i) {
            PasteCellIcon(tile, swatches[i], 10, left + (i % 2) * 10, top + (i / 2) * 10);
        }
    }
    // Centred on the lower right corner of the icon and drawn after the cells, so that it lies
    // over them.
    DrawCrossBadge(tile, left + 20.0f, top + 20.0f, 5.5f);
    DrawCaption(tile, Captions[index], Look::Plain);
    return tile;
}
