#include "title_search.h"

#include <cstdlib>

namespace {

constexpr int StartColumn = 4;
constexpr int StartRow = 16;
constexpr int FinishColumn = 35;
constexpr int FinishRow = 7;

struct WallRun {
    int column, row, length;
    bool down;
};
constexpr WallRun Walls[] = {{8, 12, 9, true}, {31, 2, 12, true}, {13, 19, 14, false}};

struct Costs {
    int g[TitleColumns][TitleRows];
    int f[TitleColumns][TitleRows];
    int parentColumn[TitleColumns][TitleRows];
    int parentRow[TitleColumns][TitleRows];
};

bool Inside(int column, int row) {
    return column >= 0 && row >= 0 && column < TitleColumns && row < TitleRows;
}

} // namespace

TitleSearch RunTitleSearch(int cardLeft, int cardTop, int cardWidth, int cardHeight) {
    TitleSearch search{};
    constexpr int Margin = 8;
    for (int c = 0; c < TitleColumns; ++c) {
        for (int r = 0; r < TitleRows; ++r) {
            const int x = c * TitleCellPixels;
            const int y = r * TitleCellPixels;
            const bool underCard =
                x + TitleCellPixels > cardLeft - Margin && x < cardLeft + cardWidth + Margin &&
                y + TitleCellPixels > cardTop - Margin && y < cardTop + cardHeight + Margin;
            search.cells[c][r] = underCard ? TitleCell::Blocked : TitleCell::Empty;
        }
    }
    for (const WallRun& wall : Walls) {
        for (int i = 0; i < wall.length; ++i) {
            const int c = wall.column + (wall.down ? 0 : i);
            const int r = wall.row + (wall.down ? i : 0);
            if (Inside(c, r) && search.cells[c][r] == TitleCell::Empty) {
                search.cells[c][r] = TitleCell::Wall;
            }
        }
    }

    // Open cells carry f > 0, closed ones are marked in the picture itself.
    Costs costs{};
    int column = StartColumn;
    int row = StartRow;
    bool found = false;
    search.cells[column][row] = TitleCell::Closed;
    for (int guard = 0; guard < TitleColumns * TitleRows && !found; ++guard) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int c = column + dx;
                const int r = row + dy;
                if ((dx == 0 && dy == 0) || !Inside(c, r)) {
                    continue;
                }
                const TitleCell cell = search.cells[c][r];
                if (cell != TitleCell::Empty && cell != TitleCell::Open) {
                    continue;
                }
                const int g = costs.g[column][row] + (dx != 0 && dy != 0 ? 14 : 10);
                if (cell == TitleCell::Open && g >= costs.g[c][r]) {
                    continue;
                }
                const int h = 10 * (std::abs(FinishColumn - c) + std::abs(FinishRow - r));
                costs.g[c][r] = g;
                costs.f[c][r] = g + h;
                costs.parentColumn[c][r] = column;
                costs.parentRow[c][r] = row;
                search.cells[c][r] = TitleCell::Open;
            }
        }
        int best = 0;
        for (int c = 0; c < TitleColumns; ++c) {
            for (int r = 0; r < TitleRows; ++r) {
                if (search.cells[c][r] == TitleCell::Open && (best == 0 || costs.f[c][r] < best)) {
                    best = costs.f[c][r];
                    column = c;
                    row = r;
                }
            }
        }
        if (best == 0) {
            break;
        }
        search.cells[column][row] = TitleCell::Closed;
        found = column == FinishColumn && row == FinishRow;
    }
    if (found) {
        int c = FinishColumn;
        int r = FinishRow;
        while (c != StartColumn || r != StartRow) {
            search.cells[c][r] = TitleCell::Road;
            const int pc = costs.parentColumn[c][r];
            r = costs.parentRow[c][r];
            c = pc;
        }
    }
    search.cells[StartColumn][StartRow] = TitleCell::Start;
    search.cells[FinishColumn][FinishRow] = TitleCell::Finish;
    return search;
}
