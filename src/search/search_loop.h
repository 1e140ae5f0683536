// The search loop's pure part: a search begun on a grid, then run one pass
// at a time. The screen shows each pass and paces it; the tests, the
// benchmark and the title picture run the same passes without a screen.
#pragma once

#include "search/astar.h"
#include "search/grid.h"

// What a search start or a pass ended in.
enum PassResult {
    PassRunning,       // the next pass expands the new current cell
    PassFinishReached, // the finish was selected: the path can be walked back
    PassNoOpenCell,    // nothing left to select; current is left as it was
};

// One search: the cell the next pass expands, and the costs so far.
struct Search {
    GridGeometry geometry;
    Cell current;
    Cell finish;
    SearchCosts costs;
};

// Clears the costs, opens the start and makes it current. A start on the
// finish has been reached already: an empty path.
PassResult BeginSearch(Search& search, GridGeometry geometry, Cell start, Cell finish);

// One expanding pass: expands the current cell, closes it and selects the
// next. Select comes last and changes no cost, so the cell just expanded
// (current before the call) and the costs after it are what the pass shows.
PassResult SearchPass(Search& search, CellArray& cellGrid);
