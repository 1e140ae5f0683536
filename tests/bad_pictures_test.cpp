// The program started on a copy of its Images folder in which pictures have
// been damaged: it starts, shows the title, opens the grid screen, and every
// picture that was not damaged shows as usual, while the numbers of the
// damaged ones stay empty and no sprite is made for them. Nothing crashes or
// hangs, and a file that claims a giant picture costs no giant memory.
#include "layout/picture_table.h"
#include "program_fixture.h"
#include "robustness/bmp_corpus.h"
#include "robustness/images_copy.h"
#include "robustness/process_memory.h"
#include "robustness/watchdog.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using namespace std::chrono_literals;

struct Target {
    int image;
    const char* path;
};

// The pictures each corpus file stands in for, and where they show: the
// title's background (sprite 1) and Exit button (sprite 4), the grid
// screen's selected wall tool (sprite 4), grid-line overlay (sprite 26) and
// small empty cell (every cell sprite).
constexpr Target Targets[] = {
    {1, "Images/Background.bmp"},
    {4, "Images/Buttons/ExitUnPress.bmp"},
    {17, "Images/Buttons/SelectWall.bmp"},
    {10, "Images/GridSmall.bmp"},
    {35, "Images/Cells/Small/EmptyCell.bmp"},
};

constexpr Point ShowButton{629, 299};
constexpr Point ExitTitleButton{629, 382};
constexpr Point Aside{20, 700}; // over no control and no cell

// Sprites of the grid screen that show untouched pictures: (sprite, image).
constexpr std::pair<int, int> GridSpritesKept[] = {
    {1, 8},   {2, 15},  {3, 14},  {5, 18},  {6, 20},  {7, 15},  {8, 14},  {9, 14},  {10, 14},
    {11, 15}, {12, 14}, {13, 14}, {14, 14}, {15, 22}, {16, 23}, {17, 24}, {18, 25}, {19, 26},
    {20, 27}, {21, 28}, {22, 29}, {23, 32}, {24, 33}, {25, 30}, {32, 12}, {56, 56}};

// Screen areas that no target picture reaches: the panel below the tools and
// the bottom bar below the grid.
struct Area {
    int left, top, right, bottom;
};
constexpr Area GridAreasKept[] = {{1065, 200, 1260, 768}, {0, 660, 1050, 768}};
constexpr Area TitleAreaKept{560, 280, 700, 320}; // inside the Show button

// Title frames from frame 3, the click on Show, then the grid screen.
Script TitleThenGrid() {
    Script script;
    script.MoveTo(ShowButton.x, ShowButton.y).Frames(5);
    script.Buttons(MouseLeft).Reads(5).Buttons(0).Frames(2);
    script.MoveTo(Aside.x, Aside.y).Frames(4);
    return script;
}

constexpr int TitleFrame = FirstTitleFrameShown + 1;

bool SameArea(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Area area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (a[size_t(y) * DisplayWidth + size_t(x)] !=
                b[size_t(y) * DisplayWidth + size_t(x)]) {
                return false;
            }
        }
    }
    return true;
}

uint32_t Opaque(uint32_t rgb) {
    return 0xFF000000u | rgb;
}

uint32_t At(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[size_t(y) * DisplayWidth + size_t(x)];
}

int CellSprites(const Frame& frame) {
    int count = 0;
    for (const DrawnSprite& sprite : frame.sprites) {
        count += sprite.sprite > 100;
    }
    return count;
}

class BadPicturesTest : public ProgramTest {
  protected:
    struct Shown {
        std::vector<uint32_t> title, grid;
    };

    // The whole program on the copy as it stands, from its start into the
    // grid screen; the title frame and the last grid frame read back.
    Shown RunTitleThenGrid(const std::string& what) {
        Watchdog watchdog(what, 60s);
        EXPECT_FALSE(RunWholeProgram(TitleThenGrid())) << what;
        EXPECT_EQ(program.screenState, StateGrid) << what;
        return {Session().Pixels(FrameAt(TitleFrame)), Session().Pixels(LastFrame())};
    }

    ImagesCopy images;
};

TEST_F(BadPicturesTest, EachCorpusFileCostsOnlyThePicturesItReplaces) {
    const Shown sound = RunTitleThenGrid("the untouched folder");
    ASSERT_NE(FrameAt(TitleFrame).Sprite(1), nullptr);
    ASSERT_EQ(CellSprites(LastFrame()), 1500);

    for (const CorpusFile& file : BadPictureCorpus()) {
        for (const Target& target : Targets) {
            images.Replace(target.path, file.bytes);
        }
        const Shown shown = RunTitleThenGrid(file.name);
        const Frame& title = FrameAt(TitleFrame);
        const Frame& grid = LastFrame();

        // All five targets hold the same file: they load, or not, together.
        const bool loaded = title.Sprite(1) != nullptr;
        if (file.outcome != Outcome::Either) {
            EXPECT_EQ(loaded, file.outcome == Outcome::Loads) << file.name;
        }
        EXPECT_EQ(title.Sprite(4) != nullptr, loaded) << file.name;
        EXPECT_EQ(grid.Sprite(4) != nullptr, loaded) << file.name;
        EXPECT_EQ(grid.Sprite(26) != nullptr, loaded) << file.name;
        EXPECT_EQ(CellSprites(grid), loaded ? 1500 : 0) << file.name;
        EXPECT_EQ(Session().SpriteNow(CellSprite(25, 15)).has_value(), loaded) << file.name;

        // Everything else shows as it does with the untouched folder.
        ASSERT_NE(title.Sprite(2), nullptr) << file.name;
        EXPECT_EQ(title.Sprite(2)->image, 3) << file.name;
        EXPECT_TRUE(SameArea(shown.title, sound.title, TitleAreaKept)) << file.name;
        for (const auto& [sprite, image] : GridSpritesKept) {
            const DrawnSprite* drawn = grid.Sprite(sprite);
            ASSERT_NE(drawn, nullptr) << file.name << ": sprite " << sprite;
            EXPECT_EQ(drawn->image, image) << file.name << ": sprite " << sprite;
        }
        for (const Area& area : GridAreasKept) {
            EXPECT_TRUE(SameArea(shown.grid, sound.grid, area)) << file.name;
        }
        EXPECT_NE(grid.Text("Set Cell Size"), nullptr) << file.name;

        // A sound picture shows its quadrants wherever it stands in.
        if (file.outcome == Outcome::Loads) {
            const struct {
                const char* where;
                const std::vector<uint32_t>& pixels;
                int x, y;
                uint32_t colour;
            } spots[] = {
                {"title background", shown.title, 0, 0, CorpusColourA},
                {"title Exit button", shown.title, 553 + 19, 356, CorpusColourB},
                {"wall tool", shown.grid, 1065, 50, CorpusColourA},
                {"grid lines", shown.grid, 50 + 19, 50, CorpusColourB},
                {"empty cell", shown.grid, CellX(25, 20), CellY(15, 20) + 19, CorpusColourB},
                {"empty cell", shown.grid, CellX(25, 20) + 19, CellY(15, 20) + 19, CorpusColourA},
            };
            for (const auto& spot : spots) {
                EXPECT_TRUE(NearColour(At(spot.pixels, spot.x, spot.y), Opaque(spot.colour)))
                    << file.name << ": " << spot.where;
            }
        }
    }
    for (const Target& target : Targets) {
        images.Restore(target.path);
    }
}

TEST_F(BadPicturesTest, WithEveryPictureDamagedTheProgramStillRunsUnseen) {
    // Each of the 53 files a different damaged file, in turn.
    const std::vector<CorpusFile> damaged = DamagedPictures();
    std::vector<const CorpusFile*> refused;
    for (const CorpusFile& file : damaged) {
        if (file.outcome == Outcome::Empty) {
            refused.push_back(&file);
        }
    }
    ASSERT_FALSE(refused.empty());
    for (int i = 0; i < ImageCount; ++i) {
        std::string path = ImageTable[i].path;
        std::replace(path.begin(), path.end(), '\\', '/');
        images.Replace(path, refused[size_t(i) % refused.size()]->bytes);
    }

    // Title, Show, start at (5, 5) and finish at (9, 7) with their tools,
    // search, Exit to the title, Exit to end.
    const Point startTool{1150, 120}, finishTool{1150, 170}, searchButton{1150, 425};
    const Point gridExit{1025, 715};
    Script script;
    script.MoveTo(ShowButton.x, ShowButton.y).Frames(4);
    script.Buttons(MouseLeft).Reads(5).Buttons(0).Frames(2);
    for (const auto& [point, frames] :
         {std::pair{startTool, 1}, std::pair{Point{CellCentreX(5, 20), CellCentreY(5, 20)}, 1},
          std::pair{finishTool, 1}, std::pair{Point{CellCentreX(9, 20), CellCentreY(7, 20)}, 1}}) {
        script.MoveTo(point.x, point.y).Frames(1).Buttons(MouseLeft).Frames(frames).Buttons(0);
    }
    script.MoveTo(searchButton.x, searchButton.y).Frames(1).Buttons(MouseLeft).Frames(1);
    script.Buttons(0).Frames(60);
    script.MoveTo(gridExit.x, gridExit.y).Frames(1).Buttons(MouseLeft).Frames(1).Buttons(0);
    script.MoveTo(ExitTitleButton.x, ExitTitleButton.y).Frames(3);
    script.Buttons(MouseLeft).Reads(5).Buttons(0).Frames(5);

    Watchdog watchdog("every picture damaged", 60s);
    ASSERT_TRUE(RunWholeProgram(script));
    EXPECT_EQ(exitCode, 0);
    int gridFrames = 0;
    for (const Frame& frame : Frames()) {
        EXPECT_TRUE(frame.sprites.empty()) << "frame " << frame.index;
        gridFrames += frame.Text("Set Cell Size") != nullptr;
    }
    EXPECT_GT(gridFrames, 5) << "the grid screen ran, its texts drawn";
    EXPECT_EQ(Session().SpriteCount(), 0);
    EXPECT_GT(Session().Waits().size(), 3u) << "the search and the path ran";
}

TEST_F(BadPicturesTest, NamesThatAreNoFilesLoadNothingAndHangNothing) {
    const struct {
        const char* what;
        Target target;
        std::function<void(const std::filesystem::path&)> make;
    } oddities[] = {
        {"a pipe with no writer",
         {1, "Images/Background.bmp"},
         [](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a folder",
         {4, "Images/Buttons/ExitUnPress.bmp"},
         [](const auto& at) { std::filesystem::create_directory(at); }},
        {"a link to /dev/zero",
         {17, "Images/Buttons/SelectWall.bmp"},
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a link to /dev/urandom",
         {10, "Images/GridSmall.bmp"},
         [](const auto& at) { std::filesystem::create_symlink("/dev/urandom", at); }},
        {"a link that loops",
         {35, "Images/Cells/Small/EmptyCell.bmp"},
         [](const auto& at) { std::filesystem::create_symlink(at.filename(), at); }},
    };
    for (const auto& oddity : oddities) {
        images.Remove(oddity.target.path);
        oddity.make(images.At(oddity.target.path));
    }
    RunTitleThenGrid("names that are no files");
    EXPECT_EQ(FrameAt(TitleFrame).Sprite(1), nullptr) << "a pipe with no writer";
    EXPECT_EQ(FrameAt(TitleFrame).Sprite(4), nullptr) << "a folder";
    EXPECT_EQ(LastFrame().Sprite(4), nullptr) << "a link to /dev/zero";
    EXPECT_EQ(LastFrame().Sprite(26), nullptr) << "a link to /dev/urandom";
    EXPECT_EQ(CellSprites(LastFrame()), 0) << "a link that loops";
    EXPECT_NE(LastFrame().Sprite(1), nullptr);
}

// Peak resident memory over one run of the program, measured from the start
// of the run, in KiB.
class BadPicturesMemoryTest : public BadPicturesTest {
  protected:
    int64_t PeakGrowthKib(const std::string& what) {
        if (!ResetPeakResident()) {
            return -1;
        }
        const int64_t before = ResidentKib();
        RunTitleThenGrid(what);
        return PeakResidentKib() - before;
    }
};

TEST_F(BadPicturesMemoryTest, AFileClaimingAGiantPictureCostsNoGiantMemory) {
    RunTitleThenGrid("warm-up"); // the allocator and SDL's first-use tables
    const int64_t sound = PeakGrowthKib("the untouched folder");
    if (sound < 0) {
        GTEST_SKIP() << "this kernel cannot set the peak resident size back";
    }
    BmpFields claim = Sound24();
    claim.width = claim.height = 16384;
    BmpFields oneBit = claim;
    oneBit.depth = 1;
    oneBit.palette = {CorpusColourA, CorpusColourB};
    BmpFields runLength = oneBit;
    runLength.depth = 8;
    runLength.compression = BiRle8;
    runLength.pixels = {0, 1};
    // A run-length file of a few bytes could claim the largest picture the
    // engine takes, 4096 x 4096, and cost 64 MiB once decoded: its data is
    // too short for such a picture, so it is refused before decoding.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        bool loads;
        int64_t limitKib;
    } giants[] = {
        {"24-bit claims 16384 x 16384", WriteBmp(claim), false, 32 * 1024},
        {"1-bit claims 16384 x 16384", WriteBmp(oneBit), false, 32 * 1024},
        {"run-length claims 16384 x 16384", WriteBmp(runLength), false, 32 * 1024},
        {"run-length of a few bytes claims 4096 x 4096", TinyRunLengthGiant(), false, 32 * 1024},
    };
    for (const auto& giant : giants) {
        images.Replace("Images/Background.bmp", giant.bytes);
        const int64_t growth = PeakGrowthKib(giant.what) - sound;
        EXPECT_LT(growth, giant.limitKib) << giant.what;
        EXPECT_EQ(FrameAt(TitleFrame).Sprite(1) != nullptr, giant.loads) << giant.what;
        std::printf("%s (%zu bytes): peak resident grew by %lld MiB\n", giant.what,
                    giant.bytes.size(), static_cast<long long>(growth / 1024));
    }
    images.Restore("Images/Background.bmp");
}

} // namespace
