// The bad-picture corpus loaded by the engine from files: sound pictures
// show right in every depth and coding, damaged ones leave their number
// empty, or, where a decoder may clip a damaged run-length stream, show a
// picture no larger than the header gives.
#include "engine_fixtures.h"
#include "robustness/bmp_corpus.h"

#include <optional>

namespace {

constexpr int Backdrop = 1;  // image and sprite under every picture tested
constexpr int UnderTest = 2; // image and sprite of the picture tested
constexpr uint32_t BackdropColour = 0x808080;

class BmpCorpus : public ::testing::Test {
  protected:
    void SetUp() override { Restart(); }

    void Restart() {
        session.reset();
        session.emplace(QuietFrames(1000000));
        ASSERT_TRUE(StartEngine());
        SetTransparentColor(255, 0, 255);
        WriteFile("backdrop.bmp", SolidBitmap(64, 64, BackdropColour));
        LoadImage("backdrop.bmp", Backdrop);
        PlaceSprite(Backdrop, 0, 0, Backdrop);
    }

    // Loads the bytes as the picture under test; true when its number holds
    // a picture afterwards.
    static bool Load(const std::vector<uint8_t>& bytes) {
        WriteFile("picture.bmp", bytes);
        LoadImage("picture.bmp", UnderTest);
        PlaceSprite(UnderTest, 0, 0, UnderTest);
        SetSpritePriority(UnderTest, 1);
        const bool loaded = CheckSpriteExists(UnderTest) != 0;
        DeleteSprite(UnderTest);
        return loaded;
    }

    // The picture under test shown over the backdrop, read back.
    std::vector<uint32_t> Shown() {
        PlaceSprite(UnderTest, 0, 0, UnderTest);
        SetSpritePriority(UnderTest, 1);
        RefreshScreen();
        RefreshScreen();
        DeleteSprite(UnderTest);
        return session->Pixels();
    }

    WorkFolder folder;
    std::optional<HeadlessSession> session;
};

TEST_F(BmpCorpus, SoundPicturesShowTheirFourQuadrantsInEveryDepthAndCoding) {
    for (const CorpusFile& file : SoundPictures()) {
        const bool loaded = Load(file.bytes);
        if (file.outcome == Outcome::Empty) {
            EXPECT_FALSE(loaded) << file.name;
            continue;
        }
        ASSERT_TRUE(loaded) << file.name;
        const std::vector<uint32_t> pixels = Shown();
        // Corners, the pixels either side of the quadrant borders, and the
        // backdrop just past the picture's right and bottom edges.
        const int last = CorpusSide - 1, half = CorpusSide / 2;
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last},
              std::pair{half - 1, half - 1}, std::pair{half, half - 1}, std::pair{half - 1, half},
              std::pair{half, half}}) {
            EXPECT_TRUE(NearColour(PixelOf(pixels, x, y), OpaqueBlack | QuadrantColour(x, y)))
                << file.name << " at " << x << ", " << y << ": " << std::hex
                << PixelOf(pixels, x, y);
        }
        EXPECT_EQ(PixelOf(pixels, CorpusSide, last), OpaqueBlack | BackdropColour) << file.name;
        EXPECT_EQ(PixelOf(pixels, last, CorpusSide), OpaqueBlack | BackdropColour) << file.name;
    }
}

TEST_F(BmpCorpus, DamagedFilesLeaveTheirNumberEmptyOrShowNoMoreThanTheirHeaderSays) {
    for (const CorpusFile& file : DamagedPictures()) {
        const bool loaded = Load(file.bytes);
        if (file.outcome == Outcome::Empty) {
            EXPECT_FALSE(loaded) << file.name;
            continue;
        }
        if (loaded && file.width < 64 && file.height < 64) {
            const std::vector<uint32_t> pixels = Shown();
            EXPECT_EQ(PixelOf(pixels, file.width, 0), OpaqueBlack | BackdropColour) << file.name;
            EXPECT_EQ(PixelOf(pixels, 0, file.height), OpaqueBlack | BackdropColour) << file.name;
        }
        // The engine goes on: the next sound picture loads into the number.
        EXPECT_TRUE(Load(WriteBmp(Sound24()))) << "after " << file.name;
    }
}

// A cheap sweep in the fuzzer's spirit that runs in every test build, the
// sanitizer build included: every length each sound picture can be cut to,
// and every byte of its headers set to values that make sizes lie.
TEST_F(BmpCorpus, EveryCutAndEveryHeaderByteChangeOfTheSoundPicturesIsSafe) {
    int loaded = 0, tried = 0;
    for (const CorpusFile& file : SoundPictures()) {
        Restart(); // a reloaded number keeps its old picture until the engine stops
        for (size_t length = 0; length < file.bytes.size(); length += 7) {
            loaded += Load({file.bytes.begin(), file.bytes.begin() + std::ptrdiff_t(length)});
            ++tried;
        }
        const size_t headers = std::min<size_t>(file.bytes.size(), 140);
        for (size_t at = 0; at < headers; ++at) {
            for (uint8_t value :
                 {uint8_t(0x00), uint8_t(0xFF), uint8_t(0x80), uint8_t(file.bytes[at] ^ 1)}) {
                std::vector<uint8_t> changed = file.bytes;
                changed[at] = value;
                loaded += Load(changed);
                ++tried;
            }
        }
    }
    // Changes to fields that no decoder reads still load: the sweep reached
    // the decoder, not only the header check.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, tried);
}

TEST_F(BmpCorpus, MagentaInAPaletteIsTransparent) {
    BmpFields f;
    f.width = f.height = 4;
    f.depth = 8;
    f.palette = {Magenta, CorpusColourA};
    f.coloursUsed = 2;
    f.pixels = IndexRows(4, 4, 8, [](int x, int) { return x < 2 ? 0 : 1; });
    ASSERT_TRUE(Load(WriteBmp(f)));
    const std::vector<uint32_t> pixels = Shown();
    EXPECT_EQ(PixelOf(pixels, 0, 0), OpaqueBlack | BackdropColour);
    EXPECT_EQ(PixelOf(pixels, 3, 3), OpaqueBlack | CorpusColourA);
}

} // namespace
