// The sprite table as the screen shows it: layering order, priorities that
// stick, sprites with no picture, and numbers outside the table.
#include "engine_fixtures.h"

#include <optional>
#include <tuple>

namespace {

// Images 1 to 5 are 20 x 20 squares of five colours.
constexpr uint32_t ImageColours[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF};

// Each test gets a new engine with pictures 1 to 5 loaded and an empty sprite table. Checks read
// either the table as it is now, through session->SpriteNow, or the presented frame, through
// ShowTable. The two can differ until the next refreshes.
class SpriteTable : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loop starts at 1 so that an image number indexes ImageColours directly; entry 0 only
        // fills the gap.
        for (int image = 1; image <= 5; ++image) {
            WriteFile("square" + std::to_string(image) + ".bmp",
                      SolidBitmap(20, 20, ImageColours[image]));
        }
        session.emplace(QuietFrames());
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs against an engine that did not start.
        ASSERT_TRUE(StartEngine());
        for (int image = 1; image <= 5; ++image) {
            LoadImage(("square" + std::to_string(image) + ".bmp").c_str(), image);
        }
    }

    // The frame that shows the table as it stands: the next refresh begins
    // it, the one after presents it.
    const Frame& ShowTable() {
        RefreshScreen();
        RefreshScreen();
        return session->Frames().back();
    }

    // The frame lists its sprites in the order they are drawn, so the first number returned lies
    // at the bottom and the last on top.
    std::vector<int> DrawingOrder() {
        std::vector<int> order;
        for (const DrawnSprite& sprite : ShowTable().sprites) {
            order.push_back(sprite.sprite);
        }
        return order;
    }

    // Declared before session, so it is destroyed after it: the folder outlives the session that
    // loads pictures from it.
    WorkFolder folder;
    std::optional<HeadlessSession> session;
};

struct Placed {
    int sprite, image, priority;
};

TEST_F(SpriteTable, DrawsByPriorityThenImageThenSpriteNumber) {
    const Placed placed[] = {{10, 2, 0}, {5, 2, 0},  {3, 4, 0}, {7, 1, 1},
                             {1, 3, -1}, {20, 1, 0}, {8, 5, 1}, {2, 5, 0}};
    for (const Placed& p : placed) {
        // Placing has to come first, because a priority given to a sprite that does not exist is
        // ignored.
        PlaceSprite(p.sprite, 100, 100, p.image);
        SetSpritePriority(p.sprite, p.priority);
    }
    // Sprite 1 leads with priority -1. Among priority 0 the image decides: 20 (image 1), then 5
    // and 10 (both image 2, so by number), 3 (image 4) and 2 (image 5). Priority 1 ends the list
    // with 7 (image 1) and 8 (image 5).
    EXPECT_EQ(DrawingOrder(), (std::vector<int>{1, 20, 5, 10, 3, 2, 7, 8}));
}

TEST_F(SpriteTable, LaterInTheOrderCoversEarlier) {
    struct Case {
        const char* what;
        Placed first, second; // both at (200, 200)
        int visibleImage;
    };
    // In the first two cases the winner is sprite 1 and the loser sprite 2, so the sprite number
    // cannot be what puts it on top. It only breaks ties between equal priority and equal image.
    const Case cases[] = {
        {"higher priority on top", {1, 4, 3}, {2, 2, 1}, 4},
        {"same priority: higher image number on top", {1, 4, 0}, {2, 2, 0}, 4},
        {"negative priority under zero", {1, 1, -2}, {2, 5, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Placed& p : {c.first, c.second}) {
            PlaceSprite(p.sprite, 200, 200, p.image);
            SetSpritePriority(p.sprite, p.priority);
        }
        ShowTable();
        // Both squares cover 200 to 219 in each direction, so (210, 210) lies inside both and
        // shows whichever was drawn last. ImageColours has no alpha, which OpaqueBlack adds.
        EXPECT_EQ(session->PixelAt(210, 210), OpaqueBlack | ImageColours[c.visibleImage]);
        // Without the deletes, the next case would move existing sprites instead of creating new
        // ones.
        DeleteSprite(c.first.sprite);
        DeleteSprite(c.second.sprite);
    }
}

TEST_F(SpriteTable, PriorityOfAMissingSpriteIsIgnoredAndPlacingKeepsIt) {
    SetSpritePriority(9, 5); // not there yet: no effect
    PlaceSprite(9, 40, 50, 1);
    EXPECT_EQ(session->SpriteNow(9)->priority, 0);
    // The same answer is checked twice, first in the table and here in the presented frame.
    EXPECT_EQ(ShowTable().Sprite(9)->priority, 0);

    SetSpritePriority(9, 5);
    PlaceSprite(9, 60, 70, 2); // moves and re-images, keeps the priority
    const DrawnSprite now = *session->SpriteNow(9);
    EXPECT_EQ(now.priority, 5);
    EXPECT_EQ(now.x, 60);
    EXPECT_EQ(now.y, 70);
    EXPECT_EQ(now.image, 2);

    // Only deletion drops the priority of 5; the placing before it kept that value.
    DeleteSprite(9);
    PlaceSprite(9, 60, 70, 2); // a new sprite again: priority 0
    EXPECT_EQ(session->SpriteNow(9)->priority, 0);
}

TEST_F(SpriteTable, DeletingRemovesOnlyExistingSprites) {
    PlaceSprite(4, 0, 0, 1);
    PlaceSprite(5, 30, 0, 2);
    DeleteSprite(6); // never placed
    DeleteSprite(4);
    DeleteSprite(4); // already gone
    EXPECT_EQ(CheckSpriteExists(4), 0);
    EXPECT_NE(CheckSpriteExists(5), 0);
    EXPECT_EQ(session->SpriteCount(), 1);
    EXPECT_EQ(DrawingOrder(), (std::vector<int>{5}));
}

TEST_F(SpriteTable, NumbersOutsideTheTableDoNothing) {
    // SpriteLimit + 1 is the first number past the end. SpriteLimit itself is valid, as the last
    // lines of this test show.
    for (int sprite : {0, -1, SpriteLimit + 1, 1 << 20}) {
        SCOPED_TRACE(sprite);
        PlaceSprite(sprite, 0, 0, 1);
        SetSpritePriority(sprite, 3);
        DeleteSprite(sprite);
        EXPECT_EQ(CheckSpriteExists(sprite), 0);
    }
    EXPECT_EQ(session->SpriteCount(), 0);
    PlaceSprite(SpriteLimit, 0, 0, 1);
    PlaceSprite(1, 0, 0, 1);
    // Both sprites share image 1 and priority 0, so the sprite number alone orders them.
    EXPECT_EQ(DrawingOrder(), (std::vector<int>{1, SpriteLimit}));
}

TEST_F(SpriteTable, AnEmptyImageNumberMakesNoSprite) {
    // Nothing is loaded under any of these numbers, and sprite 12 does not exist yet, so each
    // placing is refused. A sprite that already exists does accept such a number, as the next test
    // shows.
    for (int image : {6, 0, -3, 1000, 1001}) {
        SCOPED_TRACE(image);
        PlaceSprite(12, 0, 0, image);
        EXPECT_EQ(CheckSpriteExists(12), 0);
    }
    EXPECT_TRUE(ShowTable().sprites.empty());
}

TEST_F(SpriteTable, ASpriteSwitchedToAnEmptyImageShowsNothing) {
    PlaceSprite(3, 300, 300, 2);
    ShowTable();
    EXPECT_EQ(session->PixelAt(305, 305), OpaqueBlack | ImageColours[2]);

    PlaceSprite(3, 300, 300, 7); // nothing loaded under 7
    const Frame& empty = ShowTable();
    // The sprite keeps its place in the table but is left out of the frame, so existing and being
    // drawn are separate things.
    EXPECT_NE(CheckSpriteExists(3), 0);
    EXPECT_EQ(empty.Sprite(3), nullptr);
    EXPECT_EQ(session->PixelAt(305, 305), OpaqueBlack);

    // Once 7 holds a picture, the sprite shows it.
    WriteFile("late.bmp", SolidBitmap(20, 20, 0x808080));
    LoadImage("late.bmp", 7);
    // The sprite is not placed again: the picture is looked up by number when the frame is drawn,
    // so loading it is enough.
    ShowTable();
    EXPECT_EQ(session->PixelAt(305, 305), 0xFF808080);
}

TEST_F(SpriteTable, PlacingAgainUnchangedChangesNothing) {
    PlaceSprite(2, 10, 10, 3);
    SetSpritePriority(2, 4);
    // Taken as a copy, because the second ShowTable call presents further frames and the two have
    // to be compared afterwards.
    const Frame before = ShowTable();
    PlaceSprite(2, 10, 10, 3);
    const Frame& after = ShowTable();
    ASSERT_EQ(after.sprites.size(), 1u);
    EXPECT_EQ(after.sprites[0].x, before.sprites[0].x);
    EXPECT_EQ(after.sprites[0].priority, 4);
    EXPECT_EQ(session->Pixels(before), session->Pixels());
}

TEST_F(SpriteTable, ASpriteTakesTheSizeOfItsImage) {
    WriteFile("wide.bmp", SolidBitmap(50, 10, 0xFFFFFF));
    LoadImage("wide.bmp", 8);
    PlaceSprite(1, 100, 200, 8);
    ShowTable();
    // At (100, 200) a 50 x 10 picture covers x 100 to 149 and y 200 to 209. Two opposite corners
    // are checked, then the pixels just past the right, bottom and left edges.
    EXPECT_EQ(session->PixelAt(100, 200), 0xFFFFFFFF);
    EXPECT_EQ(session->PixelAt(149, 209), 0xFFFFFFFF);
    EXPECT_EQ(session->PixelAt(150, 200), OpaqueBlack);
    EXPECT_EQ(session->PixelAt(100, 210), OpaqueBlack);
    EXPECT_EQ(session->PixelAt(99, 200), OpaqueBlack);
}

TEST_F(SpriteTable, AMixOfOperationsKeepsTheTableAndTheFrameInStep) {
    // A model of the table, checked against the engine after every batch.
    struct Model {
        bool exists = false;
        int x = 0, y = 0, image = 0, priority = 0;
    };
    // One entry more than the limit lets a sprite number serve as the index; entry 0 is never used
    // and stays non-existent.
    std::vector<Model> model(SpriteLimit + 1);
    // A fixed seed gives the same 20 x 500 operations on each run, so a failure can be repeated.
    SeedRandomGenerator(7);
    for (int batch = 0; batch < 20; ++batch) {
        for (int op = 0; op < 500; ++op) {
            // The upper bound is included, so this gives 1 to 300. Few sprites and many operations
            // mean that the same ones are often placed, changed and deleted again.
            const int sprite = 1 + GetRandomNumber(299);
            Model& m = model[size_t(sprite)];
            switch (GetRandomNumber(3)) {
            case 0:
            case 1: {
                const int image = GetRandomNumber(7); // 0, 6 and 7 hold no picture
                const int x = GetRandomNumber(1000), y = GetRandomNumber(700);
                PlaceSprite(sprite, x, y, image);
                // An existing sprite takes any image number, even an empty one, while a new sprite
                // needs a loaded picture. Otherwise the call leaves the model as it was.
                if (m.exists || (image >= 1 && image <= 5)) {
                    m.priority = m.exists ? m.priority : 0;
                    m = {true, x, y, image, m.priority};
                }
                break;
            }
            case 2:
                DeleteSprite(sprite);
                // Back to the defaults, so a sprite placed here later starts at priority 0 again.
                m = {};
                break;
            default: {
                const int priority = GetRandomNumber(6) - 3;
                SetSpritePriority(sprite, priority);
                // A missing sprite ignores the call, and its model stays at 0.
                m.priority = m.exists ? priority : m.priority;
                break;
            }
            }
        }
        int count = 0;
        for (int sprite = 1; sprite <= SpriteLimit; ++sprite) {
            const Model& m = model[size_t(sprite)];
            // Fatal checks stop at the first mismatch, since later batches would build on a table
            // that already differs from the model.
            ASSERT_EQ(CheckSpriteExists(sprite) != 0, m.exists) << sprite;
            count += m.exists ? 1 : 0;
            if (m.exists) {
                const DrawnSprite now = *session->SpriteNow(sprite);
                ASSERT_EQ(now.x, m.x);
                ASSERT_EQ(now.image, m.image);
                ASSERT_EQ(now.priority, m.priority);
            }
        }
        ASSERT_EQ(session->SpriteCount(), count);
        const Frame& frame = ShowTable();
        int drawable = 0;
        for (const Model& m : model) {
            // Sprites that exist with image 0, 6 or 7 count in SpriteCount but not here.
            drawable += m.exists && m.image >= 1 && m.image <= 5 ? 1 : 0;
        }
        ASSERT_EQ(int(frame.sprites.size()), drawable);
        for (size_t i = 1; i < frame.sprites.size(); ++i) {
            const DrawnSprite& a = frame.sprites[i - 1];
            const DrawnSprite& b = frame.sprites[i];
            // std::tie compares priority first, then image, then sprite number. Strictly less also
            // rules out the same sprite being drawn twice.
            ASSERT_LT(std::tie(a.priority, a.image, a.sprite),
                      std::tie(b.priority, b.image, b.sprite));
        }
    }
}

} // namespace
