// The title screen: a dark grid with a search drawn across it, a card with the
// program's name, and the two buttons that sit on the card.
#include "layout/screen_layout.h"
#include "pictures.h"
#include "title_search.h"
#include "widgets.h"

#include <cmath>

namespace {

// The card spans the buttons (x 553 to 706, y 273 to 409) with room for the
// name above them.
constexpr int CardLeft = 320;
// Together with the left edge at 320, these put the card's right edge at 960 and its bottom at
// 470. The same rectangle is handed to the search, so moving the card also changes which cells are
// blocked and where the route can run.
constexpr int CardTop = 100;
constexpr int CardWidth = 640;
constexpr int CardHeight = 370;

void DrawSearchCells(Canvas& canvas) {
    const TitleSearch search = RunTitleSearch(CardLeft, CardTop, CardWidth, CardHeight);
    const int pitch = TitleCellPixels;
    for (int column = 0; column < TitleColumns; ++column) {
        for (int row = 0; row < TitleRows; ++row) {
            // The extra pixel keeps clear of the grid lines: column 4 is filled from x 129 to 159,
            // between the lines at 128 and 160.
            const int x = column * pitch + 1;
            const int y = row * pitch + 1;
            const int inner = pitch - 1;
            switch (search.cells[column][row]) {
            case TitleCell::Wall:
                FillRect(canvas, x, y, inner, inner, Mix(ColorNightControl, ColorNightInk, 0.1f));
                FillRect(canvas, x, y, inner, 1, Mix(ColorNightControl, ColorNightInk, 0.2f));
                break;
            case TitleCell::Closed:
                FillRect(canvas, x, y, inner, inner, Mix(ColorNight, ColorCellClosed, 0.16f));
                break;
            case TitleCell::Open:
                FillRect(canvas, x, y, inner, inner, Mix(ColorNight, ColorCellOpen, 0.22f));
                break;
            case TitleCell::Road:
                FillRect(canvas, x, y, inner, inner, Mix(ColorNight, ColorCellRoad, 0.55f));
                break;
            case TitleCell::Start:
            case TitleCell::Finish: {
                Canvas cell =
                    MakeCell(search.cells[column][row] == TitleCell::Start ? CellKind::Start
                                                                           : CellKind::Finish,
                             inner);
                Paste(canvas, cell, x, y);
                break;
            }
            // Nothing is painted here, so the background and its grid lines show through.
            case TitleCell::Empty:
            case TitleCell::Blocked:
                break;
            }
        }
    }
}

} // namespace

// Paints from back to front: grid lines, search cells, card, then captions. The card has to follow
// the grid, whose lines run across the whole screen and would otherwise cross it.
Canvas MakeTitleBackground() {
    Canvas canvas = MakeCanvas(ScreenWidth, ScreenHeight, ColorNight);
    for (int x = 0; x < ScreenWidth; x += TitleCellPixels) {
        FillRect(canvas, x, 0, 1, ScreenHeight, ColorNightGrid);
    }
    for (int y = 0; y < ScreenHeight; y += TitleCellPixels) {
        FillRect(canvas, 0, y, ScreenWidth, 1, ColorNightGrid);
    }
    DrawSearchCells(canvas);

    // The border is a shape one pixel larger on every side, left visible as a rim once the card is
    // filled over it. Its radius grows by the same pixel to keep the rim even round the corners.
    FillRoundedRect(canvas, CardLeft - 1, CardTop - 1, CardWidth + 2, CardHeight + 2,
                    RadiusCard + 1, ColorNightCardBorder);
    FillRoundedRect(canvas, CardLeft, CardTop, CardWidth, CardHeight, RadiusCard, ColorNightCard);

    // The heights passed below are the middles of the capitals. 168 and 222 lie above the buttons,
    // which start at 273; 440 falls about halfway between their bottom at 409 and the card's at
    // 470.
    const int centre = ScreenWidth / 2;
    DrawTextMiddle(canvas, TextStyle{42, Weight::Bold, ColorNightInk}, "Path Search Visualiser",
                   centre, 168, Align::Centre);
    DrawTextMiddle(canvas, TextStyle{21, Weight::Regular, ColorNightInkMuted},
                   "A* search on a grid", centre, 222, Align::Centre);
    DrawTextMiddle(canvas, TextStyle{13, Weight::Regular, ColorNightInkMuted}, "Esc quits", centre,
                   440, Align::Centre);
    return canvas;
}

// Both buttons take their size from ShowButtonRect. The canvas is filled with the card's colour so
// that the corners outside the rounded shape blend in when the picture sits on the card.
Canvas MakeTitleButton(bool exit, bool hover) {
    constexpr int ButtonWidth = Width(ShowButtonRect);
    constexpr int ButtonHeight = Height(ShowButtonRect);
    Canvas button = MakeCanvas(ButtonWidth, ButtonHeight, ColorNightCard);
    Color border;
    Color fill;
    if (exit) {
        border = hover ? Color{138, 158, 188} : ColorNightControlBorder;
        fill = hover ? ColorNightControlHover : ColorNightControl;
    } else {
        border = hover ? Color{176, 204, 238} : Mix(ColorAccent, Color{0, 0, 0}, 0.25f);
        fill = hover ? ColorAccentBright : ColorAccent;
    }
    // The fill is inset by the border's thickness on each side and its radius shrinks to match. On
    // hover it starts at (2, 2), is 4 pixels narrower and lower than the button, and has a radius
    // of exactly RadiusControl.
    const float thickness = hover ? 2.0f : 1.0f;
    FillRoundedRect(button, 0, 0, ButtonWidth, ButtonHeight, RadiusControl + 2, border);
    FillRoundedRect(button, thickness, thickness, ButtonWidth - 2 * thickness,
                    ButtonHeight - 2 * thickness, RadiusControl + 2 - thickness, fill);
    const TextStyle caption{18, Weight::Bold, ColorNightInk};
    DrawTextMiddle(button, caption, exit ? "Exit" : "Open grid", ButtonWidth / 2, ButtonHeight / 2,
                   Align::Centre);
    return button;
}
