/*
 * Produces the title screen's cells by running a real search over a small fixed grid.
 * RunTitleSearch blocks the cells near the card, lays the walls, copies the result into the
 * search's own grid, steps the search until it stops, and translates its costs and route back into
 * cell states. The working arrays are static, so only one call may run at a time.
 */
#include "title_search.h"

#include "search/path.h"
#include "search/search_loop.h"

#include <cstring>

namespace {

constexpr int StartColumn = 4;
constexpr int StartRow = 16;
constexpr int FinishColumn = 35;
constexpr int FinishRow = 7;

struct WallRun {
    // A run starts at column, row and extends down or to the right: {8, 12, 9, true} fills column
    // 8 from row 12 to row 20.
    int column, row, length;
    bool down;
};
constexpr WallRun Walls[] = {{8, 12, 9, true}, {31, 2, 12, true}, {13, 19, 14, false}};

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
            // Any overlap with the card widened by the margin blocks the whole cell. For a card at
            // 320, 100 sized 640 by 370, that is columns 9 to 30 and rows 2 to 14.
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

    // The program's own search, on a grid whose columns and rows count
    // from 1; the cells under the card count as walls to it.
    static CellArray grid;
    static CellArray order;
    static Search run;
    // Static storage keeps the marks of an earlier call, and any value above 0 is read as road
    // below.
    std::memset(order, 0, sizeof order);
    for (int c = 0; c < TitleColumns; ++c) {
        for (int r = 0; r < TitleRows; ++r) {
            grid[c + 1][r + 1] = search.cells[c][r] == TitleCell::Empty ? CellEmpty : CellWall;
        }
    }
    const GridGeometry geometry{TitleColumns, TitleRows};
    const Cell start{StartColumn + 1, StartRow + 1};
    const Cell finish{FinishColumn + 1, FinishRow + 1};
    PassResult result = BeginSearch(run, geometry, start, finish);
    while (result == PassRunning) {
        result = SearchPass(run, grid);
    }
    // Without a route, order stays zero and the picture shows only open and closed cells.
    if (result == PassFinishReached) {
        WalkBack(grid, order, finish.column, finish.row, start.column, start.row);
    }
    for (int c = 0; c < TitleColumns; ++c) {
        for (int r = 0; r < TitleRows; ++r) {
            // Road is tested first because the route runs through cells the search has also given
            // costs. Cells matching no test keep their empty, wall or blocked state.
            if (order[c + 1][r + 1] > 0) {
                search.cells[c][r] = TitleCell::Road;
            } else if (run.costs.costF[c + 1][r + 1] == CostClosed) {
                search.cells[c][r] = TitleCell::Closed;
            } else if (run.costs.costF[c + 1][r + 1] > 0) {
                search.cells[c][r] = TitleCell::Open;
            }
        }
    }
    // Set last so that the endpoints replace whatever the search left there.
    search.cells[StartColumn][StartRow] = TitleCell::Start;
    search.cells[FinishColumn][FinishRow] = TitleCell::Finish;
    return search;
}
