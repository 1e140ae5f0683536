/*
 * Turns a screenshot of the grid into a map of letters and compares such maps. For each cell, the
 * pictures of every look are composed once from the program's own images and kept for the rest of
 * the run; reading a cell means finding the first of them that the screenshot shows. Map
 * comparison goes through the same composed pictures, so two letters count as equal where their
 * pixels cannot be told apart. The grid-line flag must match the state of the screenshot, as it
 * selects the set of pictures.
 */
#include "cell_looks.h"

#include "program_pictures.h"

#include <map>
#include <ostream>
#include <sstream>
#include <utility>

namespace {

// A look and the cell pictures under the grid-line overlay, lowest first.
// The start and finish markers hide whatever the cell's own sprite shows, so
// each is listed over every picture that can lie under it.
struct LookLayers {
    char look;
    std::vector<int> kinds;
};

// The order matters. A cell is read as the first entry that fits, so Empty stands before Bare and
// wins where the two look the same. Where a look is listed more than once, its first entry is the
// one that LookPicture returns. Wall and Bare both have no kinds; ComposeLook tells them apart by
// the letter.
const LookLayers LookTable[] = {
    {Look::Empty, {Image::EmptyCell}},
    {Look::Wall, {}}, // drawn above the overlay
    {Look::Start, {Image::StartCell}},
    {Look::Start, {Image::EmptyCell, Image::StartCell}},
    {Look::Start, {Image::ClosedCell, Image::StartCell}},
    {Look::Finish, {Image::FinishCell}},
    {Look::Finish, {Image::OpenCell, Image::FinishCell}},
    {Look::Road, {Image::RoadCell}},
    {Look::Open, {Image::OpenCell}},
    {Look::Closed, {Image::ClosedCell}},
    {Look::Current, {Image::ClosedCell, Image::CurrentCell}},
    {Look::Bare, {}},
};

Rect CellRect(CellSize size, int column, int row) {
    const int pixels = Geometry(size).pixels;
    return {CellLeft(size, column), CellTop(size, row), pixels, pixels};
}

// Builds the cell from the bottom up. The background is cropped at the cell's own place on the
// screen, so a look can differ from cell to cell and is composed for each one.
Picture ComposeLook(CellSize size, bool gridLines, int column, int row, const LookLayers& layers) {
    const Rect cell = CellRect(size, column, row);
    const int background = size == CellSize::Small ? Image::MapSmall : Image::MapBig;
    Picture canvas = Crop(ProgramPicture(background), cell);
    for (int kind : layers.kinds) {
        DrawOver(canvas, ProgramPicture(CellImage(size, kind)), 0, 0);
    }
    if (gridLines) {
        const int overlay = size == CellSize::Small ? Image::GridSmall : Image::GridBig;
        // The canvas starts at the cell's corner, so the overlay is shifted back by the cell's
        // distance from the grid's corner: a cell 40 pixels to the right of GridLeft draws it at x
        // = -40.
        DrawOver(canvas, ProgramPicture(overlay), GridLeft - cell.x, GridTop - cell.y);
    }
    if (layers.look == Look::Wall) {
        DrawOver(canvas, ProgramPicture(CellImage(size, Image::WallCell)), 0, 0);
    }
    return canvas;
}

// Every look of every cell, composed once per cell size and overlay state.
using CellLooks = std::vector<std::vector<std::pair<char, Picture>>>;

// Composes a set on its first use and then returns the stored one. Elements of a std::map stay
// where they are when others are added, so the references handed out remain valid.
const CellLooks& Looks(CellSize size, bool gridLines) {
    static std::map<std::pair<int, bool>, CellLooks> composed;
    const auto key = std::make_pair(int(size), gridLines);
    if (auto found = composed.find(key); found != composed.end()) {
        return found->second;
    }
    const CellGeometry geometry = Geometry(size);
    CellLooks looks(size_t(geometry.columns * geometry.rows));
    for (int row = 1; row <= geometry.rows; ++row) {
        for (int column = 1; column <= geometry.columns; ++column) {
            // Row by row, as in CellMap: with 50 columns, column 3 of row 2 is at 1 * 50 + 3 - 1 =
            // 52. The lookups below repeat this formula and must change with it.
            auto& cell = looks[size_t((row - 1) * geometry.columns + column - 1)];
            for (const LookLayers& layers : LookTable) {
                cell.emplace_back(layers.look, ComposeLook(size, gridLines, column, row, layers));
            }
        }
    }
    return composed[key] = std::move(looks);
}

const Picture& LookPicture(CellSize size, bool gridLines, int column, int row, char look) {
    const auto& cell =
        Looks(size, gridLines)[size_t((row - 1) * Geometry(size).columns + column - 1)];
    for (const auto& [name, picture] : cell) {
        if (name == look) {
            return picture;
        }
    }
    // A letter that the table lacks, such as Unknown, gets the first entry, the empty cell.
    return cell.front().second;
}

} // namespace

// Sets size, columns, rows and letters together; At and Set rely on their agreement and check no
// bounds.
CellMap CellMap::Filled(CellSize size, char look) {
    CellMap map;
    map.size = size;
    map.columns = Geometry(size).columns;
    map.rows = Geometry(size).rows;
    map.looks.assign(size_t(map.columns * map.rows), look);
    return map;
}

int CellMap::Count(char look) const {
    int count = 0;
    for (char c : looks) {
        count += c == look;
    }
    return count;
}

std::string Describe(const CellMap& map) {
    std::ostringstream text;
    // Five characters, as wide as the row label with its bar, so that the column numbers stand
    // over their cells. Column 20 shows a 2 in the first line and a 0 in the second.
    text << "     ";
    for (int column = 1; column <= map.columns; ++column) {
        text << (column % 10 == 0 ? char('0' + column / 10 % 10) : ' ');
    }
    text << "\n     ";
    for (int column = 1; column <= map.columns; ++column) {
        text << char('0' + column % 10);
    }
    text << "\n";
    for (int row = 1; row <= map.rows; ++row) {
        text << (row < 10 ? "  " : " ") << row << " |";
        for (int column = 1; column <= map.columns; ++column) {
            text << map.At(column, row);
        }
        text << "|\n";
    }
    return text.str();
}

bool LooksAlike(CellSize size, bool gridLines, int column, int row, char a, char b) {
    if (a == b) {
        return true;
    }
    // Must come before the pictures are fetched: LookPicture would give the empty cell for
    // Unknown, and an unreadable cell would pass as empty.
    if (a == Look::Unknown || b == Look::Unknown) {
        return false;
    }
    const Picture& first = LookPicture(size, gridLines, column, row, a);
    const Picture& second = LookPicture(size, gridLines, column, row, b);
    return Shows(first, 0, 0, second);
}

// Only adds walls: cells that the pattern leaves free keep their letter.
void AddWalls(CellMap& map, bool (*looks)(int columns, int rows, int column, int row)) {
    for (int column = 1; column <= map.columns; ++column) {
        for (int row = 1; row <= map.rows; ++row) {
            if (looks(map.columns, map.rows, column, row)) {
                map.Set(column, row, Look::Wall);
            }
        }
    }
}

bool Matches(const CellMap& expected, const CellMap& shown, bool gridLines) {
    // The cells below are compared with the pictures of one size and read by position, so both
    // maps must have the same layout.
    if (expected.size != shown.size || expected.looks.size() != shown.looks.size()) {
        return false;
    }
    for (int row = 1; row <= expected.rows; ++row) {
        for (int column = 1; column <= expected.columns; ++column) {
            if (!LooksAlike(expected.size, gridLines, column, row, expected.At(column, row),
                            shown.At(column, row))) {
                return false;
            }
        }
    }
    return true;
}

// Uses the same test as Matches, so cells whose letters differ but whose pixels agree are not
// reported. An empty text means that no cell differs.
std::string Differences(const CellMap& expected, const CellMap& shown, bool gridLines) {
    if (expected.columns != shown.columns || expected.rows != shown.rows) {
        return "the maps are of different sizes";
    }
    std::ostringstream text;
    int listed = 0, total = 0;
    for (int row = 1; row <= expected.rows; ++row) {
        for (int column = 1; column <= expected.columns; ++column) {
            if (!LooksAlike(expected.size, gridLines, column, row, expected.At(column, row),
                            shown.At(column, row))) {
                if (listed++ < 30) {
                    text << "(" << column << ", " << row << ") expected '"
                         << expected.At(column, row) << "', shown '" << shown.At(column, row)
                         << "'\n";
                }
                ++total;
            }
        }
    }
    if (total > listed) {
        text << "... " << total << " cells differ in all\n";
    }
    return text.str();
}

// GoogleTest finds this function by its name and argument type; the line break first keeps the
// map's columns aligned.
void PrintTo(const CellMap& map, std::ostream* out) {
    *out << "\n" << Describe(map);
}

char ReadCell(const Picture& shot, CellSize size, bool gridLines, int column, int row) {
    const Rect cell = CellRect(size, column, row);
    const auto& looks =
        Looks(size, gridLines)[size_t((row - 1) * Geometry(size).columns + column - 1)];
    for (const auto& [look, picture] : looks) {
        if (Shows(shot, cell.x, cell.y, picture)) {
            return look;
        }
    }
    return Look::Unknown;
}

CellMap ReadCells(const Picture& shot, CellSize size, bool gridLines) {
    CellMap map = CellMap::Filled(size, Look::Unknown);
    for (int row = 1; row <= map.rows; ++row) {
        for (int column = 1; column <= map.columns; ++column) {
            map.Set(column, row, ReadCell(shot, size, gridLines, column, row));
        }
    }
    return map;
}

// The part must lie within the cell, because the expected picture is no larger than that.
TextPixels CompareCellPart(const Picture& shot, CellSize size, bool gridLines, int column, int row,
                           char look, Rect part) {
    const Picture& expected = LookPicture(size, gridLines, column, row, look);
    const Rect cell = CellRect(size, column, row);
    TextPixels pixels;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            const Rgb want = expected.At(x, y);
            const Rgb shown = shot.At(cell.x + x, cell.y + y);
            if (SameColour(want, shown)) {
                continue;
            }
            // The other two counts are taken among the differing pixels only. Brightness 200
            // turned to 60 adds to all three, 200 to 100 to the first two, and 50 to 60 to
            // differing and nearBlack.
            ++pixels.differing;
            // Text edges blend the black ink with the picture under them.
            pixels.darker += Brightness(shown) < Brightness(want);
            pixels.nearBlack += Brightness(shown) < 70;
        }
    }
    return pixels;
}
