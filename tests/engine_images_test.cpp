// Loading pictures as the program does: Windows-style relative paths, the
// magenta colour key, and files that are missing or damaged, each of which
// must cost only its own image number.
#include "engine_fixtures.h"

#include <optional>

namespace {

// SetUp starts an engine with no transparent colour set, so a test that needs the key sets it
// before loading. Files are written into the temporary working folder and opened by relative path.
// The session is destroyed before the folder it reads from.
class Images : public ::testing::Test {
  protected:
    void SetUp() override {
        session.emplace(QuietFrames());
        ASSERT_TRUE(StartEngine());
    }

    // Whether the image number holds a picture: only then can a sprite show it.
    static bool Loaded(int image) {
        // Sprite number SpriteLimit serves as the probe, so tests must not use it for a sprite of
        // their own. Deleting it afterwards leaves nothing for the next probe to find by mistake
        // and nothing extra in later frames.
        PlaceSprite(SpriteLimit, 0, 0, image);
        const bool loaded = CheckSpriteExists(SpriteLimit) != 0;
        DeleteSprite(SpriteLimit);
        return loaded;
    }

    void Show() {
        // A sprite change appears in the second frame after it, so one present would still show
        // the old state.
        RefreshScreen();
        RefreshScreen();
    }

    WorkFolder folder;
    std::optional<HeadlessSession> session;
};

TEST_F(Images, MagentaPixelsAreTransparent) {
    // Left half magenta, right half red, over a blue backdrop.
    WriteFile("blue.bmp", SolidBitmap(100, 100, 0x0000FF));
    // Placed at 10, 10, this picture has magenta in columns 10 to 29 and red from column 30, which
    // is why the checks below read 29 and 30.
    WriteFile("half.bmp",
              BitmapBytes(40, 20, [](int x, int) { return x < 20 ? Magenta : 0xFF0000; }));
    WriteFile("near.bmp", SolidBitmap(20, 20, 0xFE00FF)); // one step from magenta
    // The key has to be set before the loads, as it does not reach pictures loaded earlier.
    SetTransparentColor(255, 0, 255);
    LoadImage("blue.bmp", 1);
    LoadImage("half.bmp", 2);
    LoadImage("near.bmp", 3);
    PlaceSprite(1, 0, 0, 1);
    PlaceSprite(2, 10, 10, 2);
    // The higher priority puts this sprite over the blue backdrop. Otherwise the blue seen at its
    // magenta pixels would prove nothing.
    SetSpritePriority(2, 1);
    PlaceSprite(3, 10, 50, 3);
    SetSpritePriority(3, 1);
    Show();
    EXPECT_EQ(session->PixelAt(15, 15), 0xFF0000FF) << "magenta shows what lies under it";
    EXPECT_EQ(session->PixelAt(29, 29), 0xFF0000FF);
    EXPECT_EQ(session->PixelAt(30, 15), 0xFFFF0000) << "other pixels are opaque";
    EXPECT_EQ(session->PixelAt(15, 55), 0xFFFE00FF) << "only the exact colour is keyed";
}

TEST_F(Images, TheKeyAppliesToImagesLoadedAfterIt) {
    WriteFile("magenta.bmp", SolidBitmap(20, 20, Magenta));
    // The key is applied while loading. This image stays solid magenta although the key is set
    // before it is shown, while the same file loaded again below becomes fully transparent and
    // leaves the black behind it.
    LoadImage("magenta.bmp", 1); // no transparent colour yet
    SetTransparentColor(255, 0, 255);
    LoadImage("magenta.bmp", 2);
    PlaceSprite(1, 0, 0, 1);
    PlaceSprite(2, 100, 0, 2);
    Show();
    EXPECT_EQ(session->PixelAt(5, 5), 0xFF000000 | Magenta);
    EXPECT_EQ(session->PixelAt(105, 5), OpaqueBlack);
}

TEST_F(Images, WindowsPathsOpenRelativeToTheWorkingDirectory) {
    WriteFile("Images/Cells/Small/EmptyCell.bmp", SolidBitmap(20, 20, 0x00FF00));
    WriteFile("Images/Alert S.bmp", SolidBitmap(30, 10, 0x0000FF));
    // The same file is loaded under 35 with backslashes and under 36 with forward slashes, and the
    // other name contains a space.
    LoadImage("Images\\Cells\\Small\\EmptyCell.bmp", 35);
    LoadImage("Images\\Alert S.bmp", 53);
    LoadImage("Images/Cells/Small/EmptyCell.bmp", 36);
    EXPECT_TRUE(Loaded(35));
    EXPECT_TRUE(Loaded(53));
    EXPECT_TRUE(Loaded(36));
}

TEST_F(Images, MissingFilesAndFoldersLeaveOnlyTheirNumbersEmpty) {
    WriteFile("Images/Background.bmp", SolidBitmap(8, 8, 0x123456));
    WriteFile("Images/Buttons/ShowPress.bmp", SolidBitmap(8, 8, 0x123456));
    const struct {
        const char* path;
        int image;
        bool there;
    } table[] = {
        {"Images\\Background.bmp", 1, true},
        {"Images\\Buttons\\ShowUnPress.bmp", 2, false}, // the folder is there, the file not
        {"Images\\Buttons\\ShowPress.bmp", 3, true},
        {"Images\\Cells\\Small\\EmptyCell.bmp", 35, false}, // no such folder
        {"Images\\background.bmp", 4, false},               // names are case-sensitive here
        {"Images", 5, false},                               // a folder, not a file
        {"", 6, false},
    };
    // The whole table is loaded before anything is checked, so a failed load that emptied another
    // number would be noticed.
    for (const auto& row : table) {
        LoadImage(row.path, row.image);
    }
    for (const auto& row : table) {
        EXPECT_EQ(Loaded(row.image), row.there) << row.path;
    }
}

// Damaged files, each derived from a sound 10 x 10 picture.
std::vector<uint8_t> Sound() {
    return SolidBitmap(10, 10, 0x336699);
}

// The smaller of the two lengths is taken because resize would otherwise lengthen the file with
// zero bytes.
std::vector<uint8_t> Truncated(size_t length) {
    auto bytes = Sound();
    bytes.resize(std::min(length, bytes.size()));
    return bytes;
}

// Overwrites four bytes, lowest first, and leaves the length alone, so one field is wrong in an
// otherwise sound file. With32(18, 0) clears bytes 18 to 21, the width. Negative numbers are
// passed as their unsigned bit pattern.
std::vector<uint8_t> With32(size_t at, uint32_t value) {
    auto bytes = Sound();
    PutLittleEndian(bytes, at, value, 4);
    return bytes;
}

// The two-byte form, for fields such as the depth at byte 28. A value of 'M' | 'B' << 8 stores M
// first, the reverse of the BM that opens a bitmap.
std::vector<uint8_t> With16(size_t at, uint16_t value) {
    auto bytes = Sound();
    PutLittleEndian(bytes, at, value, 2);
    return bytes;
}

TEST_F(Images, DamagedFilesLeaveOnlyTheirNumbersEmpty) {
    // That makes 374 bytes. Half the pixels leaves 214 of them, and the offset past the end points
    // to byte 474.
    const size_t full = Sound().size(); // 54 + 10 rows of 32 bytes
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } damaged[] = {
        {"empty file", Truncated(0)},
        {"two bytes", Truncated(2)},
        {"file header only", Truncated(14)},
        {"half the info header", Truncated(34)},
        {"headers without pixels", Truncated(54)},
        {"half the pixels", Truncated(54 + 160)},
        {"one byte short", Truncated(full - 1)},
        {"wrong magic", With16(0, 'M' | 'B' << 8)},
        {"zero width", With32(18, 0)},
        {"negative width", With32(18, uint32_t(-10))},
        {"zero height", With32(22, 0)},
        {"absurd width", With32(18, 100000)},
        {"absurd height", With32(22, 1u << 30)},
        {"most negative height", With32(22, 0x80000000u)},
        {"bit depth 7", With16(28, 7)},
        {"bit depth 0", With16(28, 0)},
        {"bit depth 64", With16(28, 64)},
        {"two planes", With16(26, 2)},
        {"unknown compression", With32(30, 9)},
        {"run-length coding on 24 bits", With32(30, 1)},
        {"unknown header size", With32(14, 41)},
        {"pixel offset past the end", With32(10, uint32_t(full + 100))},
        {"pixel offset inside the headers", With32(10, 20)},
    };
    WriteFile("good.bmp", Sound());
    // Numbers advance by two, so each damaged file has a sound neighbour just below it: 9 and 10,
    // then 11 and 12. Both are checked after the damaged load, which would reveal a failure that
    // spoils the number next to it.
    int image = 10;
    for (const auto& file : damaged) {
        const std::string name = "bad" + std::to_string(image) + ".bmp";
        WriteFile(name, file.bytes);
        LoadImage("good.bmp", image - 1); // the neighbours load as usual
        LoadImage(name.c_str(), image);
        EXPECT_FALSE(Loaded(image)) << file.what;
        EXPECT_TRUE(Loaded(image - 1)) << "before " << file.what;
        image += 2;
    }
}

TEST_F(Images, SoundVariantsLoad) {
    auto topDown = SolidBitmap(10, 10, 0x00FF00);
    // Byte 22 holds the height.
    PutLittleEndian(topDown, 22, uint32_t(-10), 4); // a negative height: rows top-down
    WriteFile("topdown.bmp", topDown);
    WriteFile("one.bmp", SolidBitmap(1, 1, 0x00FF00));
    // Thirteen pixels take 39 bytes, so each row ends with one byte of padding.
    WriteFile("odd.bmp", SolidBitmap(13, 7, 0x00FF00)); // rows padded to four bytes
    LoadImage("topdown.bmp", 1);
    LoadImage("one.bmp", 2);
    LoadImage("odd.bmp", 3);
    for (int image = 1; image <= 3; ++image) {
        EXPECT_TRUE(Loaded(image)) << image;
    }
    PlaceSprite(1, 0, 0, 1);
    Show();
    // The far corner of the 10 by 10 picture must be filled. As the colour is flat, this tells
    // nothing about the order of the rows.
    EXPECT_EQ(session->PixelAt(9, 9), 0xFF00FF00);
}

TEST_F(Images, LoadingAgainReplacesAndAFailedLoadEmpties) {
    WriteFile("red.bmp", SolidBitmap(20, 20, 0xFF0000));
    WriteFile("green.bmp", SolidBitmap(20, 20, 0x00FF00));
    LoadImage("red.bmp", 4);
    // The sprite refers to image number 4 and is placed just once. What it shows then follows each
    // later load into that number.
    PlaceSprite(7, 0, 0, 4);
    Show();
    EXPECT_EQ(session->PixelAt(5, 5), 0xFFFF0000);

    LoadImage("green.bmp", 4);
    Show();
    EXPECT_EQ(session->PixelAt(5, 5), 0xFF00FF00);

    // No such file was written. The failed load takes the green picture away, yet sprite 7 still
    // exists and simply shows nothing.
    LoadImage("gone.bmp", 4);
    Show();
    EXPECT_NE(CheckSpriteExists(7), 0);
    EXPECT_EQ(session->PixelAt(5, 5), OpaqueBlack);
}

TEST_F(Images, ImageNumbersOutsideTheTableLoadNothing) {
    WriteFile("red.bmp", SolidBitmap(4, 4, 0xFF0000));
    // Valid numbers run from 1 to 1000, and these lie just outside. Loaded hands the same number
    // to PlaceSprite, so that call has to turn it down as well.
    for (int image : {0, -1, 1001}) {
        LoadImage("red.bmp", image);
        EXPECT_FALSE(Loaded(image)) << image;
    }
    LoadImage("red.bmp", 1000);
    EXPECT_TRUE(Loaded(1000));
}

} // namespace
