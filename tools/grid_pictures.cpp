// The grid screen's background and its grid-line overlay. The background's
// grid area is the empty cell tiled, since cells without a sprite show it
// during a search; the bottom bar holds the labels of the coordinates that
// the program writes and a key to the cell colours.
#include "layout/screen_layout.h"
#include "pictures.h"
#include "widgets.h"

#include <string>

namespace {

// The labels beside the program's start and finish numbers share their line,
// so they take the size the program writes its texts at: the largest up to 14
// at which four digits fit on a 31-pixel button (24 pixels) in a line of 15.
TextStyle ProgramTextStyle() {
    for (int size = 14; size > 6; --size) {
        const TextStyle style{size, Weight::Regular, ColorInk};
        if (TextWidth(style, "8888") <= 24 && TextHeight(style) <= 15) {
            return style;
        }
    }
    return TextStyle{6, Weight::Regular, ColorInk};
}
// The labels end just left of the program's column numbers.
constexpr int LabelRight = ColumnNumberX - 6;

constexpr int BarLeft = 18;
constexpr int BarTop = 662;
constexpr int BarRight = 1057;
constexpr int BarBottom = 759;

struct LegendEntry {
    CellKind cell;
    const char* name;
};
constexpr LegendEntry Legend[] = {{CellKind::Empty, "Empty"},   {CellKind::Wall, "Wall"},
                                  {CellKind::Start, "Start"},   {CellKind::Finish, "Finish"},
                                  {CellKind::Open, "Open"},     {CellKind::Current, "Current"},
                                  {CellKind::Closed, "Closed"}, {CellKind::Road, "Path"}};
constexpr int LegendLeft = 262;
constexpr int LegendColumnPitch = 142;
constexpr int LegendRowTop[2] = {689, 719};

void DrawDivider(Canvas& canvas, int x, int top, int bottom) {
    FillRect(canvas, x, top, 1, bottom - top, ColorCardBorder);
}

// The information panel's top edge lies at y 25 over most of the header's
// width: the header stays whole above it.
constexpr int HeaderMiddle = 12;

void DrawHeader(Canvas& canvas, int cellSize) {
    const TextStyle name{17, Weight::Bold, ColorInk};
    DrawTextMiddle(canvas, name, "Path Search Visualiser", GridLeft, HeaderMiddle);
    const int after = GridLeft + TextWidth(name, "Path Search Visualiser") + 12;
    DrawTextMiddle(canvas, TextStyle{13, Weight::Regular, ColorInkMuted}, "A* search on a grid",
                   after, HeaderMiddle);
    DrawTextMiddle(canvas, TextStyle{13, Weight::Regular, ColorInkMuted},
                   cellSize == CellSmall ? "Small cells: 50 columns, 30 rows"
                                         : "Big cells: 20 columns, 12 rows",
                   GridLeft + GridWidth, HeaderMiddle, Align::Right);
}

void DrawGridArea(Canvas& canvas, int cellSize) {
    // A frame just outside the cells, with a faint shadow below and right.
    FillRect(canvas, GridLeft - 1, GridTop - 1, GridWidth + 2, GridHeight + 2, ColorControlBorder);
    FillRect(canvas, GridLeft + 1, GridTop + GridHeight + 1, GridWidth + 1, 1,
             Mix(ColorScreen, ColorInk, 0.08f));
    FillRect(canvas, GridLeft + GridWidth + 1, GridTop + 1, 1, GridHeight + 1,
             Mix(ColorScreen, ColorInk, 0.08f));
    const Canvas empty = MakeCell(CellKind::Empty, cellSize);
    for (int y = GridTop; y < GridTop + GridHeight; y += cellSize) {
        for (int x = GridLeft; x < GridLeft + GridWidth; x += cellSize) {
            Paste(canvas, empty, x, y);
        }
    }
}

void DrawBottomBar(Canvas& canvas) {
    FillRoundedRect(canvas, BarLeft, BarTop, BarRight - BarLeft, BarBottom - BarTop, RadiusCard,
                    ColorCardBorder);
    FillRoundedRect(canvas, BarLeft + 1, BarTop + 1, BarRight - BarLeft - 2, BarBottom - BarTop - 2,
                    RadiusCard - 1, ColorCard);

    // Labels on the baselines of the program's numbers, and what each number is.
    const TextStyle label = ProgramTextStyle();
    DrawText(canvas, label, "Start", LabelRight, StartNumbersY, Align::Right);
    DrawText(canvas, label, "Finish", LabelRight, FinishNumbersY, Align::Right);
    const TextStyle heading{10, Weight::Regular, ColorInkMuted};
    DrawText(canvas, heading, "col", ColumnNumberX, 683);
    DrawText(canvas, heading, "row", RowNumberX, 683);
    DrawDivider(canvas, 134, 674, 748);

    // Between them the program writes "Set Cell Size" and its two buttons.
    DrawDivider(canvas, 246, 674, 748);

    const TextStyle name{12, Weight::Regular, ColorInk};
    for (int i = 0; i < 8; ++i) {
        const int x = LegendLeft + (i % 4) * LegendColumnPitch;
        const int y = LegendRowTop[i / 4];
        FillRect(canvas, x - 1, y - 1, CellSmall + 2, CellSmall + 2, ColorControlBorder);
        const Canvas cell = MakeCell(Legend[i].cell, CellSmall);
        Paste(canvas, cell, x, y);
        DrawTextMiddle(canvas, name, Legend[i].name, x + CellSmall + 9, y + CellSmall / 2);
    }
    DrawDivider(canvas, 836, 674, 730);
}

} // namespace

Canvas MakeGridBackground(int cellSize) {
    Canvas canvas = MakeCanvas(ScreenWidth, ScreenHeight, ColorScreen);
    DrawHeader(canvas, cellSize);
    DrawGridArea(canvas, cellSize);
    // Keeps the tools apart from the speeds on the side panel.
    FillRect(canvas, 1075, 208, 175, 1, ColorCardBorder);
    DrawBottomBar(canvas);
    return canvas;
}

Canvas MakeGridLines(int cellSize) {
    // Lines on the first pixel of every cell and on the last pixel of the
    // area, so the outer border is closed.
    Canvas canvas = MakeCanvas(GridWidth, GridHeight, ColorTransparent);
    for (int x = 0; x < GridWidth; x += cellSize) {
        FillRect(canvas, x, 0, 1, GridHeight, ColorGridLine);
    }
    for (int y = 0; y < GridHeight; y += cellSize) {
        FillRect(canvas, 0, y, GridWidth, 1, ColorGridLine);
    }
    FillRect(canvas, GridWidth - 1, 0, 1, GridHeight, ColorGridLine);
    FillRect(canvas, 0, GridHeight - 1, GridWidth, 1, ColorGridLine);
    return canvas;
}
