// The program's own A* search on the title screen's decorative grid, so the
// picture shows what the program does: open and closed cells around a path
// that walks round the title card and a few walls.
#pragma once

constexpr int TitleCellPixels = 32;
constexpr int TitleColumns = 40;
constexpr int TitleRows = 24;

enum class TitleCell { Empty, Blocked, Wall, Closed, Open, Road, Start, Finish };

struct TitleSearch {
    TitleCell cells[TitleColumns][TitleRows];
};

// Cells under the card (given in pixels) are left out of the search.
TitleSearch RunTitleSearch(int cardLeft, int cardTop, int cardWidth, int cardHeight);
