// The pictures the build draws into Images/, checked as the program and the
// user meet them: every file under its exact name and at the size its place on
// screen calls for, the grid-line overlays transparent but for their lines,
// nothing that must show is magenta, the grid background is the empty cell
// tiled, black texts drawn over the pictures stay readable, the cells stay
// apart also to colour-blind eyes, and the information panel neither cuts the
// header nor claims more than the search does.
#include "info_text.h"
#include "layout/picture_table.h"
#include "layout/screen_layout.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// Channels are ints rather than bytes, so differences such as a.r - b.r in Distance can go
// negative without wrapping. Equality is exact on all three channels, which makes the magenta
// tests strict: 254, 0, 255 counts as an ordinary visible colour.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb Magenta{255, 0, 255};

// Releases surfaces for both smart pointers in Load: the unique_ptr that holds the BMP as read and
// the shared_ptr that keeps the converted copy.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Copies share one surface. An empty surface means the file could not be read or converted; width
// and height then give 0, so pixel loops run no times, but At dereferences the surface unchecked.
// That is why tests assert the surface before they read pixels.
struct Picture {
    std::shared_ptr<SDL_Surface> surface;
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    // Needs a loaded surface and a position inside it, as nothing is checked here. It relies on
    // the 32-bit format that Load converts to, with red in bits 16 to 23, green in 8 to 15 and
    // blue in 0 to 7: the value 0x00FF00FF comes out as 255, 0, 255, which is Magenta.
    Rgb At(int x, int y) const {
        // The pitch counts bytes, not pixels, and a row may be padded, so the row's address is
        // worked out on byte pointers before the row is read as 32-bit pixels.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
};

// Each file is read once, as the program reads it: a BMP by relative path.
const Picture& Load(const std::string& path) {
    // Tests hold references to several pictures at once, which works because inserting into a
    // std::map leaves references to its other elements valid; a container that moves its elements
    // would break them. A failed load is stored as well, so a file missing at the first call stays
    // missing for the whole run.
    static std::map<std::string, Picture> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) {
        return found->second;
    }
    Picture picture;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> file(SDL_LoadBMP(path.c_str()));
    if (file) {
        // Converting gives every picture the one layout that At reads, whatever the bit depth of
        // its BMP. The result is a new surface, so the one read from the file can be freed at the
        // end of this function. If the conversion fails, the pointer is null and the picture
        // counts as unread.
        picture.surface.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGB888, 0),
                              SurfaceDeleter{});
    }
    return loaded.emplace(path, picture).first->second;
}

// The file of a picture, as the program names it, on this file system.
std::string File(int image) {
    for (const ImageFile& file : ImageTable) {
        if (file.image == image) {
            std::string path = file.path;
            // The table's paths may use backslashes, which are not separators on every system; a
            // path without them passes unchanged.
            std::replace(path.begin(), path.end(), '\\', '/');
            return path;
        }
    }
    // This text is no existing path, so Load gives an empty picture for it, and the test that uses
    // it fails with the image number in its trace.
    return "no file for image " + std::to_string(image);
}

// Decides whether the transparency test applies: opaque pictures may hold no magenta at all, while
// grid-line overlays need it in the gaps between their lines.
enum class Kind { Opaque, GridLines };

// The size that each picture's place on screen calls for: the screen, the
// grid area, or the rectangle that a button spans from its sprite's top-left
// corner.
struct PictureSize {
    // The kind defaults to Opaque, so only the two overlays in the table name one, and the cell
    // pictures that SizeOf describes are opaque without saying so.
    int image;
    int width, height;
    Kind kind = Kind::Opaque;
};
constexpr PictureSize ButtonSizes[] = {
    {ImageTitleBackground, ScreenWidth, ScreenHeight},
    {ImageShowButton, Width(ShowButtonRect), Height(ShowButtonRect)},
    {ImageShowButtonLit, Width(ShowButtonRect), Height(ShowButtonRect)},
    {ImageTitleExitButton, Width(TitleExitButtonRect), Height(TitleExitButtonRect)},
    {ImageTitleExitButtonLit, Width(TitleExitButtonRect), Height(TitleExitButtonRect)},
    {ImageMapSmall, ScreenWidth, ScreenHeight},
    {ImageMapBig, ScreenWidth, ScreenHeight},
    {ImageGridSmall, GridWidth, GridHeight, Kind::GridLines},
    {ImageGridBig, GridWidth, GridHeight, Kind::GridLines},
    // The switch's sprite sits one pixel below its rectangle's top.
    {ImageStepByStepOff, Width(StepByStepSwitchRect), Height(StepByStepSwitchRect)},
    {ImageStepByStepOn, Width(StepByStepSwitchRect), Height(StepByStepSwitchRect)},
    {ImageChoiceOff, Width(SearchSpeedRects[0]), Height(SearchSpeedRects[0])},
    {ImageChoiceOn, Width(SearchSpeedRects[0]), Height(SearchSpeedRects[0])},
    {ImageWallTool, Width(WallToolRect), Height(WallToolRect)},
    {ImageWallToolOn, Width(WallToolRect), Height(WallToolRect)},
    {ImageStartTool, Width(StartToolRect), Height(StartToolRect)},
    {ImageStartToolOn, Width(StartToolRect), Height(StartToolRect)},
    {ImageFinishTool, Width(FinishToolRect), Height(FinishToolRect)},
    {ImageFinishToolOn, Width(FinishToolRect), Height(FinishToolRect)},
    // The captions reach down to the next sprite.
    {ImageSearchSpeedCaption, Width(WallToolRect), PathSpeedCaptionY - SearchSpeedCaptionY},
    {ImagePathSpeedCaption, Width(WallToolRect), SearchButtonRect.top - PathSpeedCaptionY},
    {ImageSearchButton, Width(SearchButtonRect), Height(SearchButtonRect)},
    {ImageDeleteSearch, Width(DeleteSearchRect), Height(DeleteSearchRect)},
    {ImageDeletePath, Width(DeletePathRect), Height(DeletePathRect)},
    {ImageDeleteWalls, Width(DeleteWallsRect), Height(DeleteWallsRect)},
    {ImageDeleteAllButWalls, Width(DeleteAllButWallsRect), Height(DeleteAllButWallsRect)},
    {ImageDeleteAll, Width(DeleteAllRect), Height(DeleteAllRect)},
    {ImageGridLinesOn, Width(GridLinesSwitchRect), Height(GridLinesSwitchRect)},
    {ImageGridLinesOff, Width(GridLinesSwitchRect), Height(GridLinesSwitchRect)},
    {ImageInfoButton, Width(InfoButtonRect), Height(InfoButtonRect)},
    {ImageGridExitButton, Width(GridExitButtonRect), Height(GridExitButtonRect)},
    {ImageInfoPanel, 1000, 640},
    {ImageMissingStartAlert, 630, 170},
    {ImageMissingFinishAlert, 630, 170},
    {ImageNoPathAlert, 630, 170},
    {ImageDetailedOff, Width(DetailedSwitchRect), Height(DetailedSwitchRect)},
    {ImageDetailedOn, Width(DetailedSwitchRect), Height(DetailedSwitchRect)},
};

// Cells are the size of a cell of their size.
PictureSize SizeOf(int image) {
    // The table is searched first, then the cell pictures are recognised by their number. An image
    // that is in neither gets 0 by 0, which no loaded picture matches, so adding an image without
    // a size here fails the size test.
    for (const PictureSize& size : ButtonSizes) {
        if (size.image == image) {
            return size;
        }
    }
    for (const GridOnScreen geometry : {SmallGrid, BigGrid}) {
        // The mode is found by comparing cell sizes, so the two grids must differ in cellPixels.
        // The range test below relies on the numbers of one mode running from CellImageEmpty as
        // the lowest to CellImageOpen as the highest; a new kind numbered outside that span would
        // fall through to size 0 by 0.
        const int32_t mode =
            geometry.cellPixels == SmallGrid.cellPixels ? CellSizeSmall : CellSizeBig;
        if (image >= CellImage(mode, CellImageEmpty) && image <= CellImage(mode, CellImageOpen)) {
            return {image, geometry.cellPixels, geometry.cellPixels};
        }
    }
    return {image, 0, 0};
}

// WCAG relative luminance, 0 (black) to 1 (white).
double Luminance(Rgb c) {
    // Undoes the sRGB encoding, since luminance is a weighted sum of linear light. Channel values
    // up to 10 take the straight piece (10 / 255 is 0.0392) and those from 11 on the power curve.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Contrast of a colour with black ink, 1 to 21.
double ContrastWithBlack(Rgb c) {
    // Black has luminance 0, so only the 0.05 that the formula adds for stray light remains below
    // the line. White gives 1.05 / 0.05 = 21. The limits used by the tests translate to
    // luminances: 4.5 needs at least 0.175 and 7 needs at least 0.30.
    return (Luminance(c) + 0.05) / 0.05;
}

// Averages the stored channel values, not linear light as SeenMeanColour does, and cuts fractions
// off. A picture without pixels would divide by zero, so callers assert the surface first.
Rgb MeanColour(const Picture& picture) {
    long r = 0, g = 0, b = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.At(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
        }
    }
    const long n = static_cast<long>(picture.width()) * picture.height();
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Straight-line distance in RGB, from 0 for equal colours to about 442 between black and white.
// The limits of 40 and 25 in the cell tests are on this scale.
double Distance(Rgb a, Rgb b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

// Walks the size of the first picture and reads the second at the same places, so the second must
// be at least as large. The caller asserts equal sizes beforehand.
int DifferingPixels(const Picture& a, const Picture& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.At(x, y) == b.At(x, y) ? 0 : 1;
        }
    }
    return count;
}

TEST(PictureFiles, EveryFileTheProgramLoadsIsThereAtItsSize) {
    for (const ImageFile& entry : ImageTable) {
        const std::string path = File(entry.image);
        const PictureSize file = SizeOf(entry.image);
        SCOPED_TRACE(path);
        const Picture& picture = Load(path);
        // The assertion leaves the test at the first unreadable file, because its size would say
        // nothing; wrong sizes are only expected against, so the loop goes on to the next picture
        // after one.
        ASSERT_TRUE(picture.surface) << "cannot read it from the working directory (the "
                                        "pictures lie in build/bin/Images): "
                                     << SDL_GetError();
        EXPECT_EQ(picture.width(), file.width);
        EXPECT_EQ(picture.height(), file.height);
    }
}

TEST(PictureFiles, PicturesThatMustShowHaveNoTransparentPixel) {
    for (const ImageFile& entry : ImageTable) {
        const std::string path = File(entry.image);
        const PictureSize file = SizeOf(entry.image);
        const Picture& picture = Load(path);
        // Unread pictures are passed over here because the test above already fails for them, and
        // reading their pixels would dereference a null surface.
        if (file.kind != Kind::Opaque || !picture.surface) {
            continue;
        }
        SCOPED_TRACE(path);
        int magenta = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                magenta += picture.At(x, y) == Magenta ? 1 : 0;
            }
        }
        EXPECT_EQ(magenta, 0);
    }
}

// Ties the mode that CellImage takes to the pixel size and to the two pictures drawn for that
// size, so one loop body can serve both grids.
struct CellSize {
    int32_t mode;
    int pixels;
    std::string background;
    std::string gridLines;
};
// The order matters: several tests take the small size as element 0 and the big size as element 1.
// The entries hold strings made by File, so the array is filled at run time rather than as a
// constant.
const CellSize CellSizes[] = {
    {CellSizeSmall, SmallGrid.cellPixels, File(ImageMapSmall), File(ImageGridSmall)},
    {CellSizeBig, BigGrid.cellPixels, File(ImageMapBig), File(ImageGridBig)},
};

std::string CellPath(const CellSize& size, int kind) {
    return File(CellImage(size.mode, kind));
}

TEST(GridPictures, OverlayShowsOnlyTheLinesBetweenCellsAndTheBorder) {
    for (const CellSize& size : CellSizes) {
        SCOPED_TRACE(size.gridLines);
        const Picture& lines = Load(size.gridLines);
        ASSERT_TRUE(lines.surface);
        // The two errors are counted apart because they show differently: a broken line, or paint
        // over a cell. With cells of 50 pixels, column 50 is line all the way down, while in
        // column 49 only the rows that are multiples of 50 and the last row are, unless it is the
        // last column.
        int wrongLine = 0;
        int wrongGap = 0;
        for (int y = 0; y < lines.height(); ++y) {
            for (int x = 0; x < lines.width(); ++x) {
                // The program's line columns are x = 50 + k x cell size.
                const bool line = x % size.pixels == 0 || y % size.pixels == 0 ||
                                  x == lines.width() - 1 || y == lines.height() - 1;
                const bool transparent = lines.At(x, y) == Magenta;
                wrongLine += line && transparent ? 1 : 0;
                wrongGap += !line && !transparent ? 1 : 0;
            }
        }
        EXPECT_EQ(wrongLine, 0) << "line pixels that are transparent";
        EXPECT_EQ(wrongGap, 0) << "pixels inside cells that hide the cell";
    }
}

TEST(GridPictures, GridAreaOfTheBackgroundIsTheEmptyCellTiled) {
    // During a search, cells without a sprite show the background.
    for (const CellSize& size : CellSizes) {
        SCOPED_TRACE(size.background);
        const Picture& background = Load(size.background);
        const Picture& empty = Load(CellPath(size, CellImageEmpty));
        ASSERT_TRUE(background.surface);
        ASSERT_TRUE(empty.surface);
        int differing = 0;
        // The grid area starts at (50, 50) and spans 1000 by 600 pixels. Taking 50 off before the
        // remainder lines the tiles up with the grid's corner: with cells of 50, background x 123
        // is compared with cell x 73 % 50 = 23.
        for (int y = 50; y < 650; ++y) {
            for (int x = 50; x < 1050; ++x) {
                const Rgb cell = empty.At((x - 50) % size.pixels, (y - 50) % size.pixels);
                differing += background.At(x, y) == cell ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

constexpr int CellKinds[] = {CellImageEmpty, CellImageWall,   CellImageStart,   CellImageFinish,
                             CellImageRoad,  CellImageClosed, CellImageCurrent, CellImageOpen};

TEST(CellPictures, EveryKindOfCellIsToldApartAtAGlance) {
    for (const CellSize& size : CellSizes) {
        for (size_t i = 0; i < std::size(CellKinds); ++i) {
            // Starting at i + 1 takes each pair once and leaves out a kind against itself, whose
            // distance is 0. Eight kinds give 28 pairs for each size. Only mean colours are
            // compared, so two cells that differ in drawing but average alike would fail.
            for (size_t j = i + 1; j < std::size(CellKinds); ++j) {
                SCOPED_TRACE(CellPath(size, CellKinds[i]) + " and " + CellPath(size, CellKinds[j]));
                const Picture& a = Load(CellPath(size, CellKinds[i]));
                const Picture& b = Load(CellPath(size, CellKinds[j]));
                ASSERT_TRUE(a.surface && b.surface);
                EXPECT_GT(Distance(MeanColour(a), MeanColour(b)), 40.0);
            }
        }
    }
}

// Differs from the curve in Luminance only in its threshold, and for 8-bit channels that changes
// nothing: 10 / 255 = 0.0392 lies below both limits and 11 / 255 = 0.0431 above both.
double Linear(int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// Dichromat vision as Machado, Oliveira and Fernandes (2009) model it at
// full severity, on linear RGB.
struct Deficiency {
    const char* name;
    // Each row yields one output channel, in the order red, green, blue, from the three linear
    // input channels. The rows add up to 1 within rounding, so greys keep their colour under every
    // entry and only hues shift.
    double matrix[3][3];
};
// The identity matrix comes first so that normal vision goes through the same calculation and
// meets the same limit as the three deficiencies.
constexpr Deficiency Deficiencies[] = {
    {"normal vision", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {"protanopia",
     {{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
    {"deuteranopia",
     {{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
    {"tritanopia",
     {{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
};

// l runs from 0 for black to 100 for white; a and b are signed and near 0 for greys. Straight-line
// distance between two such colours is the CIE76 difference.
struct Lab {
    double l, a, b;
};

// The mean colour that the eye mixes from a cell's pixels, as CIELAB.
Lab SeenMeanColour(const Picture& picture, const Deficiency& deficiency) {
    // Sums simulated linear light pixel by pixel and converts only the mean to CIELAB. Averaging
    // after the conversion would give another colour, since the eye mixes light and CIELAB is not
    // linear in it.
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.At(x, y);
            const double in[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
            for (int i = 0; i < 3; ++i) {
                const auto& row = deficiency.matrix[i];
                // The matrices can leave the displayable range: pure green under protanopia gives
                // red 1.052583 and blue -0.048116, which become 1 and 0. Clamping each pixel
                // before summing keeps one pixel's excess from making up for another's lack.
                sum[i] += std::clamp(row[0] * in[0] + row[1] * in[1] + row[2] * in[2], 0.0, 1.0);
            }
        }
    }
    const double n = static_cast<double>(picture.width()) * picture.height();
    const double r = sum[0] / n, g = sum[1] / n, b = sum[2] / n;
    // Goes from linear sRGB to XYZ, with X and Z divided by those of the D65 white point; its Y is
    // 1 and needs no division. White therefore gives about 1 in all three.
    const double xyz[3] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047,
                           0.2126 * r + 0.7152 * g + 0.0722 * b,
                           (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
    double f[3];
    for (int i = 0; i < 3; ++i) {
        // The cube root is too steep near zero, so dark values take a straight line that meets it
        // at the threshold, where both give about 0.207. Black gives 16 / 116, which the next
        // formula turns into a lightness of 0.
        f[i] = xyz[i] > 0.008856 ? std::cbrt(xyz[i]) : 7.787 * xyz[i] + 16.0 / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

TEST(CellPictures, EveryKindOfCellStaysApartUnderColourBlindness) {
    // A CIE76 difference of 20 is plain at a glance, also on small cells.
    for (const Deficiency& deficiency : Deficiencies) {
        for (const CellSize& size : CellSizes) {
            for (size_t i = 0; i < std::size(CellKinds); ++i) {
                for (size_t j = i + 1; j < std::size(CellKinds); ++j) {
                    SCOPED_TRACE(std::string(deficiency.name) + ": " +
                                 CellPath(size, CellKinds[i]) + " and " +
                                 CellPath(size, CellKinds[j]));
                    const Picture& a = Load(CellPath(size, CellKinds[i]));
                    const Picture& b = Load(CellPath(size, CellKinds[j]));
                    ASSERT_TRUE(a.surface && b.surface);
                    const Lab seenA = SeenMeanColour(a, deficiency);
                    const Lab seenB = SeenMeanColour(b, deficiency);
                    // Pairs are judged in each of the four kinds of vision and both cell sizes,
                    // 224 comparisons in all. A change to one cell colour therefore has to hold
                    // against the seven others in each of these eight settings.
                    EXPECT_GE(std::hypot(seenA.l - seenB.l, seenA.a - seenB.a, seenA.b - seenB.b),
                              20.0);
                }
            }
        }
    }
}

TEST(CellPictures, SmallAndBigCellsOfOneKindLookAlike) {
    for (const int kind : CellKinds) {
        SCOPED_TRACE(CellPath(CellSizes[1], kind));
        const Picture& small = Load(CellPath(CellSizes[0], kind));
        const Picture& big = Load(CellPath(CellSizes[1], kind));
        ASSERT_TRUE(small.surface && big.surface);
        // The drawings may differ in detail between the sizes, so the means need not be equal, but
        // the limit stays below the 40 that two different kinds must exceed.
        EXPECT_LT(Distance(MeanColour(small), MeanColour(big)), 25.0);
    }
}

TEST(CellPictures, BigCellsThatCarryNumbersKeepBlackTextReadable) {
    // The detailed view writes costs at the top (x, y) and (x + 25, y) and
    // at the bottom (x, y + 35) and (x + 25, y + 35) of a big cell.
    constexpr int Numbered[] = {CellImageOpen, CellImageClosed, CellImageCurrent, CellImageFinish,
                                CellImageRoad};
    for (const int kind : Numbered) {
        SCOPED_TRACE(CellPath(CellSizes[1], kind));
        const Picture& cell = Load(CellPath(CellSizes[1], kind));
        ASSERT_TRUE(cell.surface);
        double luminance = 0;
        int pixels = 0;
        for (int y = 0; y < 50; ++y) {
            // Leaves out the middle 20 rows, where no number is written. Rows 0 to 14 and 35 to 49
            // remain, 1500 pixels of the 50 by 50 cell.
            if (y >= 15 && y < 35) {
                continue;
            }
            for (int x = 0; x < 50; ++x) {
                luminance += Luminance(cell.At(x, y));
                ++pixels;
            }
        }
        // The contrast is taken from the mean luminance, so the formula of ContrastWithBlack is
        // repeated here on a number instead of a colour. A mean lets a few dark pixels pass; the
        // next cell test looks at each pixel.
        const double contrast = (luminance / pixels + 0.05) / 0.05;
        EXPECT_GE(contrast, 4.5);
    }
}

// Where the detailed view writes its numbers in a big cell: the costs at
// (x, y), (x + 25, y) and (x + 25, y + 35), the direction code at (x, y + 35),
// each at most four digits in a line of 15 pixels.
struct NumberArea {
    const char* what;
    int x, y;
};
// With the width and height below, the four areas fill the top and the bottom 15 rows of a 50
// pixel cell without overlapping.
constexpr NumberArea NumberAreas[] = {
    {"G", 0, 0}, {"H", 25, 0}, {"F", 25, 35}, {"direction code", 0, 35}};
constexpr int NumberWidth = 25;
constexpr int NumberHeight = 15;

TEST(CellPictures, BlackNumbersStandOutOnEveryCellTheyCanFallOn) {
    // Open cells carry costs and codes, closed ones and the current marker
    // over them a code; the start marker holds its costs before the first
    // step, the finish marker the costs of the reached finish, and the last
    // numbers show over the first path cell and over unreached cells.
    constexpr int Numbered[] = {CellImageOpen,   CellImageClosed, CellImageCurrent, CellImageStart,
                                CellImageFinish, CellImageRoad,   CellImageEmpty};
    const Picture& lines = Load(CellSizes[1].gridLines);
    ASSERT_TRUE(lines.surface);
    for (const int kind : Numbered) {
        const Picture& cell = Load(CellPath(CellSizes[1], kind));
        ASSERT_TRUE(cell.surface);
        for (bool gridLines : {false, true}) {
            for (const NumberArea& area : NumberAreas) {
                SCOPED_TRACE(CellPath(CellSizes[1], kind) + ", " + area.what +
                             (gridLines ? ", grid lines on" : ", grid lines off"));
                // Starts at the highest contrast there is, that of white, so the first pixel can
                // only lower or equal it.
                double weakest = 21;
                int strong = 0;
                for (int y = area.y; y < area.y + NumberHeight; ++y) {
                    for (int x = area.x; x < area.x + NumberWidth; ++x) {
                        // The overlay starts at the grid's corner, so its first 50 by 50 pixels
                        // lie exactly over the first cell and cell coordinates can be used
                        // unchanged. That cell has lines along its top and left edges, right where
                        // numbers begin.
                        const Rgb line = lines.At(x, y);
                        // Repeats what the screen shows: a line pixel covers the cell, and a
                        // magenta one lets the cell through.
                        const Rgb under = gridLines && line != Magenta ? line : cell.At(x, y);
                        const double contrast = ContrastWithBlack(under);
                        weakest = std::min(weakest, contrast);
                        strong += contrast >= 7.0 ? 1 : 0;
                    }
                }
                // No pixel below the ordinary mark for text, most above the
                // mark for small text.
                EXPECT_GE(weakest, 4.5);
                // An area holds 25 x 15 = 375 pixels; three quarters, with the fraction dropped,
                // is 281. The rest may lie between 4.5 and 7, which leaves room for borders and
                // lines.
                EXPECT_GE(strong, NumberWidth * NumberHeight * 3 / 4);
            }
        }
    }
}

TEST(ButtonPictures, ChoiceButtonsKeepTheProgramsBlackDigitReadable) {
    // The digit is drawn 12 pixels right of and 8 below the corner.
    for (const std::string& path : {File(ImageChoiceOff), File(ImageChoiceOn)}) {
        SCOPED_TRACE(path);
        const Picture& button = Load(path);
        ASSERT_TRUE(button.surface);
        // Covers a box 8 pixels wide and 14 high from the digit's corner. Each pixel is expected
        // by itself, so a failure names its place in the button.
        for (int y = 8; y < 22; ++y) {
            for (int x = 12; x < 20; ++x) {
                EXPECT_GE(ContrastWithBlack(button.At(x, y)), 7.0) << x << ", " << y;
            }
        }
    }
}

TEST(ButtonPictures, EverySwitchAndToolShowsItsTwoStatesApart) {
    constexpr struct {
        int off;
        int on;
    } Pairs[] = {
        {ImageWallTool, ImageWallToolOn},
        {ImageStartTool, ImageStartToolOn},
        {ImageFinishTool, ImageFinishToolOn},
        {ImageStepByStepOff, ImageStepByStepOn},
        {ImageChoiceOff, ImageChoiceOn},
        {ImageDetailedOff, ImageDetailedOn},
        {ImageGridLinesOff, ImageGridLinesOn},
        {ImageShowButton, ImageShowButtonLit},
        {ImageTitleExitButton, ImageTitleExitButtonLit},
    };
    for (const auto& pair : Pairs) {
        SCOPED_TRACE(File(pair.off) + " / " + File(pair.on));
        const Picture& off = Load(File(pair.off));
        const Picture& on = Load(File(pair.on));
        ASSERT_TRUE(off.surface && on.surface);
        // Both sizes must agree before DifferingPixels reads the second picture at the first one's
        // coordinates; a smaller second picture would be read past its end.
        ASSERT_EQ(off.width(), on.width());
        ASSERT_EQ(off.height(), on.height());
        // More than a fifth of the area has to change, so a new outline or a small mark is not
        // enough: a button of 100 by 30 pixels needs at least 601 differing ones.
        EXPECT_GT(DifferingPixels(off, on), off.width() * off.height() / 5);
    }
}

// An image with the screen position of its top-left corner, which is what ExpectCornersMatch needs
// to find the pixels under it.
struct Placed {
    int image;
    int x, y;
};

// The grid screen's sprites over its background, and the title buttons.
constexpr Placed GridScreenSprites[] = {
    {ImageWallTool, WallToolRect.left, WallToolRect.top},
    {ImageStartTool, StartToolRect.left, StartToolRect.top},
    {ImageFinishTool, FinishToolRect.left, FinishToolRect.top},
    {ImageSearchSpeedCaption, SearchSpeedCaptionX, SearchSpeedCaptionY},
    {ImagePathSpeedCaption, PathSpeedCaptionX, PathSpeedCaptionY},
    {ImageSearchButton, SearchButtonRect.left, SearchButtonRect.top},
    {ImageStepByStepOff, StepByStepSwitchX, StepByStepSwitchY},
    {ImageDeleteSearch, DeleteSearchRect.left, DeleteSearchRect.top},
    {ImageDeletePath, DeletePathRect.left, DeletePathRect.top},
    {ImageDeleteWalls, DeleteWallsRect.left, DeleteWallsRect.top},
    {ImageDeleteAllButWalls, DeleteAllButWallsRect.left, DeleteAllButWallsRect.top},
    {ImageDeleteAll, DeleteAllRect.left, DeleteAllRect.top},
    {ImageChoiceOff, SmallButtonRect.left, SmallButtonRect.top},
    {ImageChoiceOn, BigButtonRect.left, BigButtonRect.top},
    {ImageDetailedOff, DetailedSwitchRect.left, DetailedSwitchRect.top},
    {ImageGridLinesOn, GridLinesSwitchRect.left, GridLinesSwitchRect.top},
    {ImageInfoButton, InfoButtonRect.left, InfoButtonRect.top},
    {ImageGridExitButton, GridExitButtonRect.left, GridExitButtonRect.top},
};

// A rounded button shows at its corners what lies under it; where that is
// not what the screen has there, a box shows around the button.
void ExpectCornersMatch(const Picture& sprite, const Picture& under, int x, int y) {
    // Both pictures must be loaded, and the sprite must lie wholly inside the one under it. Only
    // the four outermost pixels are compared: a 40 by 20 sprite at (100, 200) is checked against
    // (100, 200), (139, 200), (100, 219) and (139, 219).
    const int right = sprite.width() - 1;
    const int bottom = sprite.height() - 1;
    // The first element is written out as a std::pair because the list's type is deduced from it;
    // bare braces alone give the compiler nothing to deduce from.
    for (auto [cx, cy] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_EQ(sprite.At(cx, cy), under.At(x + cx, y + cy)) << "corner " << cx << ", " << cy;
    }
}

TEST(ButtonPictures, CornersOfEveryButtonBlendWithWhatLiesUnderIt) {
    for (const CellSize& size : CellSizes) {
        const Picture& background = Load(size.background);
        ASSERT_TRUE(background.surface);
        for (const Placed& placed : GridScreenSprites) {
            SCOPED_TRACE(File(placed.image) + " on " + size.background);
            const Picture& sprite = Load(File(placed.image));
            ASSERT_TRUE(sprite.surface);
            ExpectCornersMatch(sprite, background, placed.x, placed.y);
        }
    }
    // The speed buttons lie on their captions, 31 to 139 pixels in, 51 down.
    for (const std::string& caption :
         {File(ImageSearchSpeedCaption), File(ImagePathSpeedCaption)}) {
        for (const std::string& button : {File(ImageChoiceOff), File(ImageChoiceOn)}) {
            SCOPED_TRACE(button + " on " + caption);
            for (const Rect& rect : SearchSpeedRects) {
                // Screen positions become positions on the caption by taking off the search
                // caption's corner. The path speed caption is held to the same offsets, so both
                // captions must be drawn alike there. The loop above has already asserted that
                // these buttons and captions are loaded.
                ExpectCornersMatch(Load(button), Load(caption), rect.left - SearchSpeedCaptionX,
                                   rect.top - SearchSpeedCaptionY);
            }
        }
    }
    const Picture& title = Load(File(ImageTitleBackground));
    ASSERT_TRUE(title.surface);
    for (const Placed& placed :
         {Placed{ImageShowButton, ShowButtonRect.left, ShowButtonRect.top},
          Placed{ImageShowButtonLit, ShowButtonRect.left, ShowButtonRect.top},
          Placed{ImageTitleExitButton, TitleExitButtonRect.left, TitleExitButtonRect.top},
          Placed{ImageTitleExitButtonLit, TitleExitButtonRect.left, TitleExitButtonRect.top}}) {
        SCOPED_TRACE(File(placed.image));
        ExpectCornersMatch(Load(File(placed.image)), title, placed.x, placed.y);
    }
}

TEST(TitlePicture, LeavesTheButtonAreaClear) {
    const Picture& title = Load(File(ImageTitleBackground));
    ASSERT_TRUE(title.surface);
    // The area's own top-left pixel serves as the plain colour, so the test asks for one even
    // colour and does not fix which. Both ends are included below, which makes 154 by 137 pixels.
    const Rgb plain = title.At(553, 273);
    int marked = 0;
    for (int y = 273; y <= 409; ++y) {
        for (int x = 553; x <= 706; ++x) {
            marked += title.At(x, y) == plain ? 0 : 1;
        }
    }
    EXPECT_EQ(marked, 0);
}

// The right and bottom edges lie just outside the area: the start numbers take columns 80 to 124
// and rows 699 to 713, which is 45 by 15 pixels.
struct TextArea {
    const char* what;
    int left, top, right, bottom;
};

// Where the program writes black text straight onto the grid background.
constexpr TextArea ProgramTexts[] = {
    {"Set Cell Size", 145, 680, 230, 695},
    {"start numbers", 80, 699, 125, 714},
    {"finish numbers", 80, 724, 125, 739},
    {"Small and Big hover texts", 146, 740, 240, 754},
    {"bottom bar hover texts", 840, 740, 1060, 754},
};

TEST(GridPictures, BlackTextsOfTheProgramStayReadableOnTheBackground) {
    for (const CellSize& size : CellSizes) {
        const Picture& background = Load(size.background);
        ASSERT_TRUE(background.surface);
        for (const TextArea& area : ProgramTexts) {
            SCOPED_TRACE(std::string(area.what) + " on " + size.background);
            int dark = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    dark += ContrastWithBlack(background.At(x, y)) < 7.0 ? 1 : 0;
                }
            }
            EXPECT_EQ(dark, 0);
        }
    }
}

TEST(GridPictures, StartAndFinishLabelsStandLeftOfTheirNumbers) {
    // The program writes the column at x 80: a label must end before it.
    for (const CellSize& size : CellSizes) {
        const Picture& background = Load(size.background);
        ASSERT_TRUE(background.surface);
        for (int top : {699, 724}) {
            SCOPED_TRACE(std::string(size.background) + ", line at y " + std::to_string(top));
            int inkLeft = 0;
            int inkRight = 0;
            for (int y = top; y < top + 15; ++y) {
                for (int x = 20; x < 125; ++x) {
                    // Ink is set at a contrast below 4, well under the 7 that the previous test
                    // demands, so soft edges of letters do not count. Columns 20 to 77 are the
                    // label's side and 78 to 124 the numbers' side, which keeps two pixels free
                    // before the numbers at 80.
                    const bool ink = ContrastWithBlack(background.At(x, y)) < 4.0;
                    (x < 78 ? inkLeft : inkRight) += ink ? 1 : 0;
                }
            }
            EXPECT_GT(inkLeft, 20) << "a label left of the numbers";
            EXPECT_EQ(inkRight, 0) << "nothing where the numbers go";
        }
    }
}

TEST(InfoPanel, SaysNoMoreThanTheSearchDoes) {
    // The search costs a cell again only when its cost so far exceeds the
    // current cell's by more than 14: it does not always find the cheapest.
    std::vector<std::string> texts = {InfoTitle, InfoSummary};
    // The spans give both arrays one type, which the braced list of the loop needs even if the
    // columns hold different numbers of sections.
    for (const auto& sections : {std::span<const InfoSection>(InfoLeftSections),
                                 std::span<const InfoSection>(InfoRightSections)}) {
        for (const InfoSection& section : sections) {
            texts.emplace_back(section.heading);
            texts.insert(texts.end(), section.paragraphs.begin(), section.paragraphs.end());
        }
    }
    for (const InfoKeyLine& line : InfoKeys) {
        texts.emplace_back(line.text);
    }
    for (const std::string& text : texts) {
        // A text may use the word only together with "not always". The check below is separate,
        // since a text could hold both phrases. "It does not always find the cheapest path" passes
        // the two: it has the qualifier, and "find the" is not "finds the". The search is
        // case-sensitive.
        if (text.find("cheapest") != std::string::npos) {
            EXPECT_NE(text.find("not always"), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("finds the cheapest"), std::string::npos) << text;
    }
}

TEST(GridPictures, InformationPanelCoversTheHeaderWholeOrNotAtAll) {
    // The panel lies over the background's header, above the grid.
    const Picture& panel = Load(File(ImageInfoPanel));
    ASSERT_TRUE(panel.surface);
    for (const CellSize& size : CellSizes) {
        SCOPED_TRACE(size.background);
        const Picture& background = Load(size.background);
        ASSERT_TRUE(background.surface);
        // The corner pixel stands for the empty screen colour, and whatever differs from it in the
        // strip above the grid counts as header. The strip ends at row 48, short of the grid area
        // that begins at 50.
        const Rgb screen = background.At(0, 0);
        int covered = 0;
        int shown = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 1064; ++x) {
                if (background.At(x, y) == screen) {
                    continue;
                }
                const bool under = x >= InfoPanelX && x < InfoPanelX + panel.width() &&
                                   y >= InfoPanelY && y < InfoPanelY + panel.height();
                (under ? covered : shown) += 1;
            }
        }
        // Without this check a background with no header would pass, because both counts would be
        // 0 and the condition below would hold.
        EXPECT_GT(covered + shown, 0) << "no header";
        EXPECT_TRUE(covered == 0 || shown == 0)
            << covered << " header pixels under the panel, " << shown << " beside it";
    }
}

} // namespace
