// The search start and one pass, made of the A* steps in the order the
// display relies on.
#include "search/search_loop.h"

PassResult BeginSearch(Search& search, GridGeometry geometry, Cell start, Cell finish) {
    search.geometry = geometry;
    search.current = start;
    search.finish = finish;
    ClearCosts(search.costs, geometry);
    OpenStart(search.costs, start, finish);
    return start == finish ? PassFinishReached : PassRunning;
}

PassResult SearchPass(Search& search, CellArray& cellGrid) {
    ExpandCell(cellGrid, search.costs, search.geometry, search.current, search.finish);
    CloseCell(search.costs, search.current);
    if (!SelectNextCell(search.costs, search.geometry, search.current)) {
        return PassNoOpenCell;
    }
    return search.current == search.finish ? PassFinishReached : PassRunning;
}
