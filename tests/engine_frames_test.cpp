// Frame presentation as a viewer sees it: a text lives for one presented
// frame, a sprite change appears in the second frame after it, texts lie
// over or under the sprites, and a repeated frame looks the same.
#include "engine_fixtures.h"

#include <optional>

namespace {

// Pixels read back carry an alpha byte, so opaque white has all 32 bits set. Both ink helpers
// compare against this exact value.
constexpr uint32_t White = 0xFFFFFFFF;

// Tests call Start themselves, since some need other options or a second engine. The session is
// declared after the folder and so is destroyed before it, while the working directory still
// exists.
class Frames : public ::testing::Test {
  protected:
    void Start(HeadlessOptions options = {}) {
        // The pictures must be on disk before LoadImage opens them, and the session must exist
        // before StartEngine. Image 1 is then the white sheet that text is measured on, and image
        // 2 a small red square to move about.
        WriteFile("white.bmp", SolidBitmap(400, 200, 0xFFFFFF));
        WriteFile("red.bmp", SolidBitmap(20, 20, 0xFF0000));
        session.emplace(QuietFrames(), options);
        ASSERT_TRUE(StartEngine());
        LoadImage("white.bmp", 1);
        LoadImage("red.bmp", 2);
        SetInkColors(MakeColor(0, 0, 0), MakeColor(255, 0, 55));
    }

    // Pixels in the rectangle that differ from white.
    static int InkedPixels(const std::vector<uint32_t>& pixels, int left, int top, int width,
                           int height) {
        // The left and top edges are inside the rectangle, left + width and top + height just
        // outside. The whole colour is compared, so a faint grey text edge counts as ink. The
        // count means ink only where the white picture lies, because the black behind it differs
        // from white too.
        int count = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                count += PixelOf(pixels, x, y) != White ? 1 : 0;
            }
        }
        return count;
    }

    // The box starts inside out, at the white picture's 400 by 200 size, so the first inked pixel
    // sets all four sides. With no ink, right stays -1 and left 400, which is what the tests'
    // check of right against left catches. Callers unpack the members by position, so their order
    // matters.
    struct InkBox {
        int left = 400, right = -1, top = 200, bottom = -1;
    };
    // The smallest rectangle holding every pixel that differs from white in
    // x from left up to right, y from top up to bottom.
    static InkBox InkWithin(const std::vector<uint32_t>& pixels, int left, int top, int right,
                            int bottom) {
        // The right and bottom arguments are exclusive, but the box returned holds the last inked
        // column and row. A width is therefore right - left + 1.
        InkBox box;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (PixelOf(pixels, x, y) != White) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }

    // The pixels of a frame that shows these texts over the white picture.
    std::vector<uint32_t> PixelsOfTexts(const std::vector<std::pair<int, std::string>>& texts,
                                        int y) {
        // The sprite placed before the first present is seen in the second, and a text lives for
        // one frame. The texts must therefore be drawn between the two presents to land on the
        // white picture.
        Start();
        DrawSpritesFirst();
        PlaceSprite(1, 0, 0, 1);
        RefreshScreen();
        for (const auto& [x, text] : texts) {
            DrawTextAt(x, y, text);
        }
        RefreshScreen();
        return session->Pixels();
    }

    WorkFolder folder;
    std::optional<HeadlessSession> session;
};

TEST_F(Frames, ATextShowsInOnePresentedFrameOnly) {
    Start();
    DrawSpritesFirst();
    PlaceSprite(1, 0, 0, 1);
    RefreshScreen(); // frame 0: begins the frame with the white sprite
    DrawTextAt(100, 100, "Hello");
    RefreshScreen(); // frame 1: sprite and text
    const auto withText = session->Pixels();
    RefreshScreen(); // frame 2: the text is gone
    const auto withoutText = session->Pixels();

    const auto& frames = session->Frames();
    ASSERT_EQ(frames.size(), 3u);
    // The pointer is null when the frame holds no such text, so this check has to stop the test
    // before the lines below follow it.
    ASSERT_NE(frames[1].Text("Hello"), nullptr);
    EXPECT_EQ(frames[1].Text("Hello")->x, 100);
    EXPECT_EQ(frames[1].Text("Hello")->color, MakeColor(0, 0, 0));
    EXPECT_TRUE(frames[2].texts.empty());
    EXPECT_GT(InkedPixels(withText, 100, 100, 60, 20), 20);
    // No ink in the whole 400 by 200 area also shows that the white sprite is still there, as bare
    // black would count.
    EXPECT_EQ(InkedPixels(withoutText, 0, 0, 400, 200), 0);
}

TEST_F(Frames, ASpriteChangeShowsFromTheSecondFrameAfterIt) {
    Start();
    // Placed before frame 0, the sprite is missing there and stands at 500 in frame 1. The move
    // made after frame 1 leaves frame 2 at 500 and reaches frame 3.
    PlaceSprite(2, 500, 500, 2);
    RefreshScreen();
    RefreshScreen();
    PlaceSprite(2, 600, 500, 2); // moved between frames 1 and 2
    RefreshScreen();
    RefreshScreen();
    RefreshScreen();

    const auto& frames = session->Frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].Sprite(2), nullptr);
    EXPECT_EQ(frames[1].Sprite(2)->x, 500);
    EXPECT_EQ(frames[2].Sprite(2)->x, 500);
    EXPECT_EQ(frames[3].Sprite(2)->x, 600);
    EXPECT_EQ(frames[4].Sprite(2)->x, 600);
    // Old records can be drawn again. Point 505, 505 lies five pixels inside the 20-pixel square
    // at 500, and outside it once the square is at 600.
    EXPECT_EQ(PixelOf(session->Pixels(frames[2]), 505, 505), 0xFFFF0000);
    EXPECT_EQ(PixelOf(session->Pixels(frames[3]), 505, 505), OpaqueBlack);
    EXPECT_EQ(session->PixelAt(605, 505), 0xFFFF0000);
}

TEST_F(Frames, TextsLieOverSpritesOnceSpritesAreDrawnFirst) {
    struct Case {
        bool spritesFirst;
        bool textVisible;
    };
    // Without DrawSpritesFirst the sprites are drawn after the texts, so the opaque white picture
    // hides the word and no ink is found.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.spritesFirst);
        // The second case needs an engine on which DrawSpritesFirst has not been called.
        session.reset();
        Start();
        if (c.spritesFirst) {
            DrawSpritesFirst();
        }
        PlaceSprite(1, 0, 0, 1);
        RefreshScreen();
        DrawTextAt(50, 50, "Over");
        RefreshScreen();
        EXPECT_EQ(session->Frames().back().textsOverSprites, c.spritesFirst);
        EXPECT_EQ(InkedPixels(session->Pixels(), 50, 50, 60, 20) > 0, c.textVisible);
    }
}

TEST_F(Frames, TextIsDrawnInTheInkOfItsCall) {
    Start();
    DrawSpritesFirst();
    PlaceSprite(1, 0, 0, 1);
    RefreshScreen();
    // Both texts go into the same frame, so the first must keep the ink that was set when it was
    // drawn, not the one set last.
    SetInkColors(MakeColor(255, 0, 0), 0);
    DrawTextAt(20, 20, "Red");
    SetInkColors(MakeColor(0, 0, 0), 0);
    DrawTextAt(20, 120, "Black");
    RefreshScreen();
    const auto pixels = session->Pixels();
    bool sawRed = false, sawBlack = false;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = PixelOf(pixels, x, y);
            // Row 100 divides the texts, which start at rows 20 and 120. An exact match needs at
            // least one pixel of full ink, not a blended edge.
            sawRed |= y < 100 && p == 0xFFFF0000;
            sawBlack |= y >= 100 && p == OpaqueBlack;
        }
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlack);
    EXPECT_EQ(session->Frames().back().Text("Red")->color, MakeColor(255, 0, 0));
}

TEST_F(Frames, FourDigitsFitOnASpeedButton) {
    const auto pixels = PixelsOfTexts({{100, "8888"}}, 100);
    const auto [left, right, top, bottom] = InkWithin(pixels, 0, 0, 400, 200);
    ASSERT_GE(right, left);
    EXPECT_GE(left, 100);
    EXPECT_LE(right - left + 1, 24);
    EXPECT_GE(top, 100);
    // Ink may fill rows 100 to 115, sixteen in all.
    EXPECT_LE(bottom, 100 + 15);
    EXPECT_GE(bottom - top + 1, 6); // still readable
}

// The detailed view writes a cell's costs 25 pixels apart: four digits
// must end with a clear gap before the next number begins.
TEST_F(Frames, FourDigitNumbersTwentyFivePixelsApartStayApart) {
    const auto pixels = PixelsOfTexts({{100, "8888"}, {125, "8888"}}, 100);
    // The search ends before column 125, where the second number begins, so the box holds the
    // first number alone.
    const auto [left, right, top, bottom] = InkWithin(pixels, 90, 90, 125, 130);
    ASSERT_GE(right, left);
    EXPECT_GE(left, 100);
    EXPECT_LE(right - left + 1, 23) << "four digits run into the next number";
    EXPECT_GE(bottom - top + 1, 6); // still readable
    int blankColumns = 0;
    // Walks right from the first number, one 40-pixel-high column at a time, until it meets ink.
    // If the first number ends at 122 and the next has ink at 125, columns 123 and 124 give the
    // two required. The bound of 130 ends the walk if no ink comes.
    for (int x = right + 1; x < 130 && InkedPixels(pixels, x, 90, 1, 40) == 0; ++x) {
        ++blankColumns;
    }
    EXPECT_GE(blankColumns, 2) << "no clear gap between the numbers";
}

TEST_F(Frames, RepeatedFramesAreRecordedAndLookTheSame) {
    Start();
    PlaceSprite(2, 10, 10, 2);
    // Frame 0 does not show the sprite yet, so it is left out of the comparison. The loop then
    // takes frames 1 to 4 as shown[0] to shown[3], and after the move frame 6 becomes shown[4].
    RefreshScreen();
    std::vector<std::vector<uint32_t>> shown;
    for (int i = 0; i < 4; ++i) {
        RefreshScreen();
        shown.push_back(session->Pixels());
    }
    PlaceSprite(2, 40, 10, 2);
    RefreshScreen();
    RefreshScreen();
    shown.push_back(session->Pixels());

    EXPECT_EQ(session->FramesPresented(), 7);
    EXPECT_EQ(shown[0], shown[3]);
    EXPECT_NE(shown[3], shown[4]);
    // Each record draws again exactly what was shown.
    const auto& frames = session->Frames();
    EXPECT_EQ(session->Pixels(frames[1]), shown[0]);
    EXPECT_EQ(session->Pixels(frames[6]), shown[4]);
    EXPECT_EQ(session->Pixels(), shown[4]);
}

TEST_F(Frames, PixelsAreThereWithoutDrawingAtEveryPresent) {
    // With drawing at each present turned off, the pixels must still be there when asked for.
    // Point 35, 45 is inside the red square at 30, 40, and 25, 45 is left of it.
    Start({.drawFrames = false});
    PlaceSprite(2, 30, 40, 2);
    RefreshScreen();
    RefreshScreen();
    EXPECT_EQ(session->PixelAt(35, 45), 0xFFFF0000);
    EXPECT_EQ(session->PixelAt(25, 45), OpaqueBlack);
}

TEST_F(Frames, OnlyTheNewestRecordsAreKept) {
    // Ten presents are numbered 0 to 9 and the last three records stay. A record's index counts
    // from the start of the session, so it differs from its place in the list once old ones are
    // dropped.
    Start({.keepFrames = 3});
    for (int i = 0; i < 10; ++i) {
        RefreshScreen();
    }
    const auto& frames = session->Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames.front().index, 7);
    EXPECT_EQ(frames.back().index, 9);
    EXPECT_EQ(session->FramesPresented(), 10);
}

TEST_F(Frames, TheFirstFrameIsEmpty) {
    Start();
    // The white picture would cover point 0, 0, so black there shows that the sprite has not
    // reached the first frame.
    PlaceSprite(1, 0, 0, 1);
    RefreshScreen();
    EXPECT_TRUE(session->Frames()[0].sprites.empty());
    EXPECT_EQ(session->PixelAt(0, 0), OpaqueBlack);
}

} // namespace
