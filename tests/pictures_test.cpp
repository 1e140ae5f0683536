// The pictures the build draws into Images/, checked as the program and the
// user meet them: every file under its exact name and at the size its place on
// screen calls for, the grid-line overlays transparent but for their lines,
// nothing that must show is magenta, the grid background is the empty cell
// tiled, and black texts drawn over the pictures stay readable.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};
constexpr Rgb Magenta{255, 0, 255};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

struct Picture {
    std::shared_ptr<SDL_Surface> surface;
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    Rgb At(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }
};

// Each file is read once, as the program reads it: a BMP by relative path.
const Picture& Load(const std::string& path) {
    static std::map<std::string, Picture> loaded;
    auto found = loaded.find(path);
    if (found != loaded.end()) {
        return found->second;
    }
    Picture picture;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> file(SDL_LoadBMP(path.c_str()));
    if (file) {
        picture.surface.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGB888, 0),
                              SurfaceDeleter{});
    }
    return loaded.emplace(path, picture).first->second;
}

enum class Kind { Opaque, GridLines };

struct PictureFile {
    const char* path;
    int width, height;
    Kind kind;
};

// Every file the program loads, with the size that its place on screen calls
// for (a button spans its rectangle from its sprite's top-left corner).
constexpr PictureFile Files[] = {
    {"Images/Background.bmp", 1280, 768, Kind::Opaque},
    {"Images/Buttons/ShowUnPress.bmp", 153, 53, Kind::Opaque},
    {"Images/Buttons/ShowPress.bmp", 153, 53, Kind::Opaque},
    {"Images/Buttons/ExitUnPress.bmp", 153, 53, Kind::Opaque},
    {"Images/Buttons/ExitPress.bmp", 153, 53, Kind::Opaque},
    {"Images/MapSmall.bmp", 1280, 768, Kind::Opaque},
    {"Images/MapBig.bmp", 1280, 768, Kind::Opaque},
    {"Images/GridSmall.bmp", 1000, 600, Kind::GridLines},
    {"Images/GridBig.bmp", 1000, 600, Kind::GridLines},
    {"Images/Buttons/StepbyStep.bmp", 195, 48, Kind::Opaque},
    {"Images/Buttons/SelectStepbyStep.bmp", 195, 48, Kind::Opaque},
    {"Images/Buttons/UnPressButton.bmp", 31, 31, Kind::Opaque},
    {"Images/Buttons/PressButton.bmp", 31, 31, Kind::Opaque},
    {"Images/Buttons/Wall.bmp", 195, 47, Kind::Opaque},
    {"Images/Buttons/SelectWall.bmp", 195, 47, Kind::Opaque},
    {"Images/Buttons/PozStart.bmp", 195, 47, Kind::Opaque},
    {"Images/Buttons/SelectPozStart.bmp", 195, 47, Kind::Opaque},
    {"Images/Buttons/PozFinish.bmp", 195, 50, Kind::Opaque},
    {"Images/Buttons/SelectPozFinish.bmp", 195, 50, Kind::Opaque},
    {"Images/Buttons/SetSpeedSearch.bmp", 195, 95, Kind::Opaque},
    {"Images/Buttons/SetPathSearch.bmp", 195, 87, Kind::Opaque},
    {"Images/Buttons/SearchPath.bmp", 195, 48, Kind::Opaque},
    {"Images/Buttons/DeleteSearch.bmp", 195, 49, Kind::Opaque},
    {"Images/Buttons/DeletePath.bmp", 195, 49, Kind::Opaque},
    {"Images/Buttons/DeleteWall.bmp", 195, 49, Kind::Opaque},
    {"Images/Buttons/DeleteAll-Wall.bmp", 195, 49, Kind::Opaque},
    {"Images/Buttons/DeleteAll.bmp", 195, 49, Kind::Opaque},
    {"Images/Buttons/GridOn.bmp", 49, 50, Kind::Opaque},
    {"Images/Buttons/GridOff.bmp", 49, 50, Kind::Opaque},
    {"Images/Buttons/Info.bmp", 49, 50, Kind::Opaque},
    {"Images/Buttons/Exit.bmp", 50, 50, Kind::Opaque},
    {"Images/Info.bmp", 1000, 640, Kind::Opaque},
    {"Images/Cells/Small/EmptyCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/WallCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/StartCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/FinishCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/RoadCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/SxyPastCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/SxyCurentCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Small/SxyAnalyzedCell.bmp", 20, 20, Kind::Opaque},
    {"Images/Cells/Big/EmptyCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/WallCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/StartCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/FinishCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/RoadCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/SxyPastCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/SxyCurentCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Cells/Big/SxyAnalyzedCell.bmp", 50, 50, Kind::Opaque},
    {"Images/Alert S.bmp", 630, 170, Kind::Opaque},
    {"Images/Alert F.bmp", 630, 170, Kind::Opaque},
    {"Images/Alert No Path Found.bmp", 630, 170, Kind::Opaque},
    {"Images/Buttons/Detailed.bmp", 49, 50, Kind::Opaque},
    {"Images/Buttons/SelectDetailed.bmp", 49, 50, Kind::Opaque},
};

// WCAG relative luminance, 0 (black) to 1 (white).
double Luminance(Rgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Contrast of a colour with black ink, 1 to 21.
double ContrastWithBlack(Rgb c) {
    return (Luminance(c) + 0.05) / 0.05;
}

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

double Distance(Rgb a, Rgb b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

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
    for (const PictureFile& file : Files) {
        SCOPED_TRACE(file.path);
        const Picture& picture = Load(file.path);
        ASSERT_TRUE(picture.surface) << "cannot read it from the working directory (the "
                                        "pictures lie in build/bin/Images): "
                                     << SDL_GetError();
        EXPECT_EQ(picture.width(), file.width);
        EXPECT_EQ(picture.height(), file.height);
    }
}

TEST(PictureFiles, PicturesThatMustShowHaveNoTransparentPixel) {
    for (const PictureFile& file : Files) {
        const Picture& picture = Load(file.path);
        if (file.kind != Kind::Opaque || !picture.surface) {
            continue;
        }
        SCOPED_TRACE(file.path);
        int magenta = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                magenta += picture.At(x, y) == Magenta ? 1 : 0;
            }
        }
        EXPECT_EQ(magenta, 0);
    }
}

struct CellSize {
    const char* name; // the folder under Images/Cells
    int pixels;
    const char* background;
    const char* gridLines;
};
constexpr CellSize CellSizes[] = {
    {"Small", 20, "Images/MapSmall.bmp", "Images/GridSmall.bmp"},
    {"Big", 50, "Images/MapBig.bmp", "Images/GridBig.bmp"},
};

std::string CellPath(const CellSize& size, const char* cell) {
    return std::string("Images/Cells/") + size.name + "/" + cell + ".bmp";
}

TEST(GridPictures, OverlayShowsOnlyTheLinesBetweenCellsAndTheBorder) {
    for (const CellSize& size : CellSizes) {
        SCOPED_TRACE(size.gridLines);
        const Picture& lines = Load(size.gridLines);
        ASSERT_TRUE(lines.surface);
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
        const Picture& empty = Load(CellPath(size, "EmptyCell"));
        ASSERT_TRUE(background.surface);
        ASSERT_TRUE(empty.surface);
        int differing = 0;
        for (int y = 50; y < 650; ++y) {
            for (int x = 50; x < 1050; ++x) {
                const Rgb cell = empty.At((x - 50) % size.pixels, (y - 50) % size.pixels);
                differing += background.At(x, y) == cell ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

constexpr const char* CellNames[] = {"EmptyCell",     "WallCell",       "StartCell",
                                     "FinishCell",    "RoadCell",       "SxyPastCell",
                                     "SxyCurentCell", "SxyAnalyzedCell"};

TEST(CellPictures, EveryKindOfCellIsToldApartAtAGlance) {
    for (const CellSize& size : CellSizes) {
        for (size_t i = 0; i < std::size(CellNames); ++i) {
            for (size_t j = i + 1; j < std::size(CellNames); ++j) {
                SCOPED_TRACE(CellPath(size, CellNames[i]) + " and " + CellNames[j]);
                const Picture& a = Load(CellPath(size, CellNames[i]));
                const Picture& b = Load(CellPath(size, CellNames[j]));
                ASSERT_TRUE(a.surface && b.surface);
                EXPECT_GT(Distance(MeanColour(a), MeanColour(b)), 40.0);
            }
        }
    }
}

TEST(CellPictures, SmallAndBigCellsOfOneKindLookAlike) {
    for (const char* name : CellNames) {
        SCOPED_TRACE(name);
        const Picture& small = Load(CellPath(CellSizes[0], name));
        const Picture& big = Load(CellPath(CellSizes[1], name));
        ASSERT_TRUE(small.surface && big.surface);
        EXPECT_LT(Distance(MeanColour(small), MeanColour(big)), 25.0);
    }
}

TEST(CellPictures, BigCellsThatCarryNumbersKeepBlackTextReadable) {
    // The detailed view writes costs at the top (x, y) and (x + 25, y) and
    // at the bottom (x, y + 35) and (x + 25, y + 35) of a big cell.
    constexpr const char* Numbered[] = {"SxyAnalyzedCell", "SxyPastCell", "SxyCurentCell",
                                        "FinishCell", "RoadCell"};
    for (const char* name : Numbered) {
        SCOPED_TRACE(name);
        const Picture& cell = Load(CellPath(CellSizes[1], name));
        ASSERT_TRUE(cell.surface);
        double luminance = 0;
        int pixels = 0;
        for (int y = 0; y < 50; ++y) {
            if (y >= 15 && y < 35) {
                continue;
            }
            for (int x = 0; x < 50; ++x) {
                luminance += Luminance(cell.At(x, y));
                ++pixels;
            }
        }
        const double contrast = (luminance / pixels + 0.05) / 0.05;
        EXPECT_GE(contrast, 4.5);
    }
}

TEST(ButtonPictures, ChoiceButtonsKeepTheProgramsBlackDigitReadable) {
    // The digit is drawn 12 pixels right of and 8 below the corner.
    for (const char* path :
         {"Images/Buttons/UnPressButton.bmp", "Images/Buttons/PressButton.bmp"}) {
        SCOPED_TRACE(path);
        const Picture& button = Load(path);
        ASSERT_TRUE(button.surface);
        for (int y = 8; y < 22; ++y) {
            for (int x = 12; x < 20; ++x) {
                EXPECT_GE(ContrastWithBlack(button.At(x, y)), 7.0) << x << ", " << y;
            }
        }
    }
}

TEST(ButtonPictures, EverySwitchAndToolShowsItsTwoStatesApart) {
    constexpr struct {
        const char* off;
        const char* on;
    } Pairs[] = {
        {"Wall", "SelectWall"},
        {"PozStart", "SelectPozStart"},
        {"PozFinish", "SelectPozFinish"},
        {"StepbyStep", "SelectStepbyStep"},
        {"UnPressButton", "PressButton"},
        {"Detailed", "SelectDetailed"},
        {"GridOff", "GridOn"},
        {"ShowUnPress", "ShowPress"},
        {"ExitUnPress", "ExitPress"},
    };
    for (const auto& pair : Pairs) {
        SCOPED_TRACE(std::string(pair.off) + " / " + pair.on);
        const Picture& off = Load(std::string("Images/Buttons/") + pair.off + ".bmp");
        const Picture& on = Load(std::string("Images/Buttons/") + pair.on + ".bmp");
        ASSERT_TRUE(off.surface && on.surface);
        ASSERT_EQ(off.width(), on.width());
        ASSERT_EQ(off.height(), on.height());
        EXPECT_GT(DifferingPixels(off, on), off.width() * off.height() / 5);
    }
}

struct Placed {
    const char* path;
    int x, y;
};

// The grid screen's sprites over its background, and the title buttons.
constexpr Placed GridScreenSprites[] = {
    {"Images/Buttons/Wall.bmp", 1065, 50},
    {"Images/Buttons/PozStart.bmp", 1065, 98},
    {"Images/Buttons/PozFinish.bmp", 1065, 146},
    {"Images/Buttons/SetSpeedSearch.bmp", 1065, 220},
    {"Images/Buttons/SetPathSearch.bmp", 1065, 315},
    {"Images/Buttons/SearchPath.bmp", 1065, 402},
    {"Images/Buttons/StepbyStep.bmp", 1065, 452},
    {"Images/Buttons/DeleteSearch.bmp", 1065, 500},
    {"Images/Buttons/DeletePath.bmp", 1065, 550},
    {"Images/Buttons/DeleteWall.bmp", 1065, 600},
    {"Images/Buttons/DeleteAll-Wall.bmp", 1065, 650},
    {"Images/Buttons/DeleteAll.bmp", 1065, 700},
    {"Images/Buttons/UnPressButton.bmp", 150, 700},
    {"Images/Buttons/PressButton.bmp", 200, 700},
    {"Images/Buttons/Detailed.bmp", 850, 690},
    {"Images/Buttons/GridOn.bmp", 900, 690},
    {"Images/Buttons/Info.bmp", 950, 690},
    {"Images/Buttons/Exit.bmp", 1000, 690},
};

// A rounded button shows at its corners what lies under it; where that is
// not what the screen has there, a box shows around the button.
void ExpectCornersMatch(const Picture& sprite, const Picture& under, int x, int y) {
    const int right = sprite.width() - 1;
    const int bottom = sprite.height() - 1;
    for (auto [cx, cy] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
        EXPECT_EQ(sprite.At(cx, cy), under.At(x + cx, y + cy)) << "corner " << cx << ", " << cy;
    }
}

TEST(ButtonPictures, CornersOfEveryButtonBlendWithWhatLiesUnderIt) {
    for (const CellSize& size : CellSizes) {
        const Picture& background = Load(size.background);
        ASSERT_TRUE(background.surface);
        for (const Placed& placed : GridScreenSprites) {
            SCOPED_TRACE(std::string(placed.path) + " on " + size.background);
            const Picture& sprite = Load(placed.path);
            ASSERT_TRUE(sprite.surface);
            ExpectCornersMatch(sprite, background, placed.x, placed.y);
        }
    }
    // The speed buttons lie on their captions, 31 to 139 pixels in, 51 down.
    for (const char* caption :
         {"Images/Buttons/SetSpeedSearch.bmp", "Images/Buttons/SetPathSearch.bmp"}) {
        for (const char* button :
             {"Images/Buttons/UnPressButton.bmp", "Images/Buttons/PressButton.bmp"}) {
            SCOPED_TRACE(std::string(button) + " on " + caption);
            for (int left : {31, 67, 103, 139}) {
                ExpectCornersMatch(Load(button), Load(caption), left, 51);
            }
        }
    }
    const Picture& title = Load("Images/Background.bmp");
    ASSERT_TRUE(title.surface);
    for (const Placed& placed : {Placed{"Images/Buttons/ShowUnPress.bmp", 553, 273},
                                 Placed{"Images/Buttons/ShowPress.bmp", 553, 273},
                                 Placed{"Images/Buttons/ExitUnPress.bmp", 553, 356},
                                 Placed{"Images/Buttons/ExitPress.bmp", 553, 356}}) {
        SCOPED_TRACE(placed.path);
        ExpectCornersMatch(Load(placed.path), title, placed.x, placed.y);
    }
}

TEST(TitlePicture, LeavesTheButtonAreaClear) {
    const Picture& title = Load("Images/Background.bmp");
    ASSERT_TRUE(title.surface);
    const Rgb plain = title.At(553, 273);
    int marked = 0;
    for (int y = 273; y <= 409; ++y) {
        for (int x = 553; x <= 706; ++x) {
            marked += title.At(x, y) == plain ? 0 : 1;
        }
    }
    EXPECT_EQ(marked, 0);
}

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
                    const bool ink = ContrastWithBlack(background.At(x, y)) < 4.0;
                    (x < 78 ? inkLeft : inkRight) += ink ? 1 : 0;
                }
            }
            EXPECT_GT(inkLeft, 20) << "a label left of the numbers";
            EXPECT_EQ(inkRight, 0) << "nothing where the numbers go";
        }
    }
}

} // namespace
