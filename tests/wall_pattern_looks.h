// The wall patterns of keys 2 and 3 as they look, cell by cell, written from
// their description rather than from the program's loops: the search tests
// hold the program's patterns to this, the window tests the screen.
// Columns and rows count from 1.
#pragma once

// The serpentine: even rows are walls but for one gap, at the last column in
// rows 2, 6, 10, ... and at column 1 in rows 4, 8, 12, ...
inline bool SerpentineWall(int columns, int /*rows*/, int column, int row) {
    if (row % 2 == 1) {
        return false;
    }
    const int gap = row % 4 == 2 ? columns : 1;
    return column != gap;
}

// The nested rectangles: the outlines from (d, d) to (columns - d, rows - d)
// for d = 2, 4, 6, ... while d <= rows - d.
inline bool RingWall(int columns, int rows, int column, int row) {
    for (int d = 2; d <= rows - d; d += 2) {
        const int right = columns - d;
        const int bottom = rows - d;
        const bool within = column >= d && column <= right && row >= d && row <= bottom;
        if (within && (column == d || column == right || row == d || row == bottom)) {
            return true;
        }
    }
    return false;
}
