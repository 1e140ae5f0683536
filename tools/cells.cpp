// Cell pictures. Small and big cells share one look; the big ones carry the
// detailed view's black numbers in their top and bottom bands, so their marks
// keep to the middle.
#include "palette.h"
#include "pictures.h"

namespace {

Color Darker(Color c, float by) {
    return Mix(c, Color{0, 0, 0}, by);
}
Color Lighter(Color c, float by) {
    return Mix(c, Color{255, 255, 255}, by);
}

void Edge(Canvas& cell, Color color, int thickness) {
    const int size = cell.width;
    FillRect(cell, 0, 0, size, thickness, color);
    FillRect(cell, 0, size - thickness, size, thickness, color);
    FillRect(cell, 0, 0, thickness, size, color);
    FillRect(cell, size - thickness, 0, thickness, size, color);
}

Canvas Flat(Color fill, int size, int edge) {
    Canvas cell = MakeCanvas(size, size, fill);
    Edge(cell, Darker(fill, 0.16f), edge);
    return cell;
}

Canvas Wall(int size) {
    // A raised block: light top-left, dark bottom-right.
    Canvas cell = MakeCanvas(size, size, ColorCellWall);
    const int bevel = size >= CellBig ? 2 : 1;
    FillRect(cell, 0, 0, size, bevel, Lighter(ColorCellWall, 0.16f));
    FillRect(cell, 0, 0, bevel, size, Lighter(ColorCellWall, 0.16f));
    FillRect(cell, 0, size - bevel, size, bevel, Darker(ColorCellWall, 0.3f));
    FillRect(cell, size - bevel, 0, bevel, size, Darker(ColorCellWall, 0.3f));
    return cell;
}

} // namespace

Canvas MakeCell(CellKind kind, int size) {
    const float s = static_cast<float>(size);
    const float mid = s / 2;
    const int edge = size >= CellBig ? 2 : 1;
    switch (kind) {
    case CellKind::Empty:
        return MakeCanvas(size, size, ColorCellEmpty);
    case CellKind::Wall:
        return Wall(size);
    case CellKind::Start: {
        // A "go" arrow.
        Canvas cell = Flat(ColorCellStart, size, edge);
        const float h = s * 0.22f;
        FillTriangle(cell, mid - h * 0.8f, mid - h, mid - h * 0.8f, mid + h, mid + h * 1.05f, mid,
                     ColorMark);
        return cell;
    }
    case CellKind::Finish: {
        // A target.
        Canvas cell = Flat(ColorCellFinish, size, edge);
        const bool big = size >= CellBig;
        StrokeCircle(cell, mid, mid, big ? 10.5f : 6.0f, big ? 4.0f : 1.6f, ColorMark);
        FillCircle(cell, mid, mid, big ? 4.5f : 2.0f, ColorMark);
        return cell;
    }
    case CellKind::Road: {
        Canvas cell = Flat(ColorCellRoad, size, edge);
        FillCircle(cell, mid, mid, size >= CellBig ? 5.0f : 2.5f, Darker(ColorCellRoad, 0.28f));
        return cell;
    }
    case CellKind::Closed:
        return Flat(ColorCellClosed, size, 1);
    case CellKind::Current: {
        // A diamond: told from the path's dot and the finish's target by its
        // shape where colour alone is weak.
        Canvas cell = Flat(ColorCellCurrent, size, edge);
        const float r = size >= CellBig ? 9.0f : 4.5f;
        FillTriangle(cell, mid - r, mid, mid + r, mid, mid, mid - r, ColorMark);
        FillTriangle(cell, mid - r, mid, mid + r, mid, mid, mid + r, ColorMark);
        return cell;
    }
    case CellKind::Open:
        return Flat(ColorCellOpen, size, 1);
    }
    return MakeCanvas(size, size, ColorCellEmpty);
}
