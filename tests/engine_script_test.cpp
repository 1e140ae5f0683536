// The headless harness as a test drives it: the pointer reaches the program
// at message pumps, buttons and keys at device reads, a close request ends
// the run for good, time moves only with presents and waits, and a script
// that runs out stops the program.
#include "engine_fixtures.h"

#include <optional>

namespace {

// The defaulted comparison lets EXPECT_EQ check both coordinates at once.
struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

// Reading the pointer is no device read, so tests may call this freely without using up the
// script.
Point Pointer() {
    return {GetMouseX(), GetMouseY()};
}

TEST(Script, ThePointerChangesOnlyAtMessagePumps) {
    Script script;
    // Three segments follow one another: one present at 10, 20, two device reads at 30, 40, then
    // five presents at 50, 60. A segment that ends moves the script on, but the program sees the
    // new position once messages are pumped.
    script.MoveTo(10, 20).Frames(1).MoveTo(30, 40).Reads(2).MoveTo(50, 60).Frames(5);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(Pointer(), (Point{10, 20})) << "where the script first puts it";

    RefreshScreen(); // uses up the first segment; the pump brings the second
    EXPECT_EQ(Pointer(), (Point{30, 40}));
    GetMouseButtons();
    GetMouseButtons(); // the reads segment is used up, but nothing pumped yet
    EXPECT_EQ(Pointer(), (Point{30, 40}));
    WaitMilliseconds(5); // a wait pumps
    EXPECT_EQ(Pointer(), (Point{50, 60}));
}

TEST(Script, ButtonsAndKeysChangeAtEachDeviceRead) {
    Script script;
    // The three kinds of read share one count. The buttons, scan code and Escape reads below use
    // up Reads(3), the fourth read finds key 28, and the fifth finds the buttons released.
    script.Buttons(MouseLeft)
        .Reads(3)
        .Buttons(MouseLeft | MouseRight)
        .Keys({28})
        .Reads(1)
        .Buttons(0)
        .Keys({})
        .Frames(1);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(GetMouseButtons(), MouseLeft);
    EXPECT_EQ(GetScanCode(), 0);
    EXPECT_EQ(TestEscapeKey(), 0);
    EXPECT_EQ(GetScanCode(), 28);
    EXPECT_EQ(GetMouseButtons(), 0);
    EXPECT_EQ(session.DeviceReads(), 5);
    EXPECT_EQ(session.FramesPresented(), 0);
}

TEST(Script, AReleaseWaitEndsWhenTheReadsRunOut) {
    Script script;
    script.MoveTo(600, 300).Buttons(MouseLeft).Reads(20).Buttons(0).Frames(2);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    int polls = 0;
    // Twenty reads see the button held and the twenty-first sees it released, which ends the loop
    // with polls at 20. The limit inside keeps a button that is never released from hanging the
    // test.
    while (GetMouseButtons() == MouseLeft) {
        ++polls;
        ASSERT_LT(polls, 1000);
    }
    EXPECT_EQ(polls, 20);
    EXPECT_EQ(session.DeviceReads(), 21);
    EXPECT_EQ(session.Now(), 1000u) << "a busy wait takes no virtual time";
}

TEST(Script, ATapBetweenTwoReadsIsHeldForTheReadsOfOneFrame) {
    Script script;
    // The tap has no length of its own in the script, so a plain press and release would be
    // missed. It is held through the frame's reads instead: two button reads in a row both see it,
    // and the next present ends it.
    script.Frames(1).TapButtons(MouseLeft).TapKeys({28}).Frames(1).Frames(1);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(GetMouseButtons(), 0);
    RefreshScreen(); // the tap comes and goes before the next read
    EXPECT_EQ(GetMouseButtons(), MouseLeft);
    EXPECT_EQ(GetMouseButtons(), MouseLeft);
    EXPECT_EQ(GetScanCode(), 28);
    RefreshScreen();
    EXPECT_EQ(GetMouseButtons(), 0);
    EXPECT_EQ(GetScanCode(), 0);
}

TEST(Script, ATapAfterTheFramesReadsOfItsKindIsKeptForTheNextFrame) {
    Script script;
    // The first key read uses up Reads(1), and the button read after it brings the tap. A key read
    // had already been made in this frame before the tap came, so the tap stays through the next
    // frame and is gone after the second present.
    script.Reads(1).TapKeys({5}).Frames(3);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(GetScanCode(), 0);
    EXPECT_EQ(GetMouseButtons(), 0); // the tap arrives at this read
    EXPECT_EQ(GetScanCode(), 5);
    RefreshScreen();
    EXPECT_EQ(GetScanCode(), 5) << "a whole frame of key reads sees it";
    RefreshScreen();
    EXPECT_EQ(GetScanCode(), 0);
}

TEST(Script, AReleaseWaitOnATapEndsAfterAFrameInterval) {
    Script script;
    script.Frames(1).TapButtons(MouseLeft).Frames(2);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    RefreshScreen();
    const uint32_t before = session.Now();
    int polls = 0;
    // No present comes inside this loop to end the tap. Unlike a button held by a reads segment, a
    // tap lets the busy reads move the virtual clock, and the loop ends after about a sixtieth of
    // a second, 16 to 18 milliseconds.
    while (GetMouseButtons() == MouseLeft) {
        ++polls;
        ASSERT_LT(polls, 1000);
    }
    EXPECT_GT(polls, 1);
    EXPECT_GE(session.Now() - before, 16u) << "the busy reads yielded for a frame interval";
    EXPECT_LE(session.Now() - before, 18u);
    EXPECT_EQ(session.FramesPresented(), 1);
}

TEST(Script, GetScanCodeReportsTheLowestKeyHeld) {
    const struct {
        std::vector<int> held;
        int lowest;
        int escape;
    } table[] = {
        {{}, 0, 0},           {{28}, 28, 0},        {{28, 3}, 3, 0},
        {{57, 2, 200}, 2, 0}, {{5, 4, 3, 2}, 2, 0}, {{28, 1}, 1, 1},
    };
    Script script;
    for (const auto& row : table) {
        // Two reads for each row match the GetScanCode and TestEscapeKey calls in the loop below.
        // One read more or less there would put the script out of step with the table.
        script.Keys(row.held).Reads(2);
    }
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    // The last row holds Escape, which by default closes the window.
    DisableEscapeQuit();
    for (const auto& row : table) {
        EXPECT_EQ(GetScanCode(), row.lowest);
        EXPECT_EQ(TestEscapeKey(), row.escape);
    }
}

TEST(Script, ACloseEndsTheRunAfterTheNextPump) {
    Script script;
    // The second present uses up Frames(2), and its pump brings the close request and the move to
    // 2, 2 together. Messages are not handled after that, so the move to 3, 3 does not arrive,
    // while the right button and key 28 are read straight from the device.
    script.MoveTo(1, 1)
        .Frames(2)
        .Close()
        .MoveTo(2, 2)
        .Frames(1)
        .MoveTo(3, 3)
        .Buttons(MouseRight)
        .Keys({28})
        .Frames(10);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    RefreshScreen();
    EXPECT_TRUE(CheckRunning());
    RefreshScreen(); // the close request arrives at this pump
    EXPECT_FALSE(CheckRunning());
    EXPECT_EQ(Pointer(), (Point{2, 2}));

    const uint32_t before = session.Now();
    WaitMilliseconds(100);
    EXPECT_EQ(session.Now(), before) << "a wait returns at once";
    // The wait is still recorded although it took no time.
    ASSERT_EQ(session.Waits().size(), 1u);
    EXPECT_TRUE(session.Waits()[0].returnedAtOnce);

    RefreshScreen(); // frames still present, but no message is handled
    RefreshScreen();
    EXPECT_EQ(session.FramesPresented(), 4);
    EXPECT_EQ(Pointer(), (Point{2, 2}));
    EXPECT_EQ(GetMouseButtons(), MouseRight) << "devices are still read";
    EXPECT_EQ(GetScanCode(), 28);
    EXPECT_FALSE(CheckRunning());
}

TEST(Script, EscapeInTheWindowClosesItUntilThatIsTurnedOff) {
    for (bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        Script script;
        // Escape is down from the first present on. The pump in that present either closes the
        // window or, with quitting turned off, leaves it open, so CheckRunning equals the disabled
        // flag. TestEscapeKey reports the key in both cases.
        script.Frames(1).Keys({ScanEscape}).Frames(3);
        HeadlessSession session(script);
        ASSERT_TRUE(StartEngine());
        if (disabled) {
            DisableEscapeQuit();
        }
        RefreshScreen();
        EXPECT_EQ(CheckRunning(), disabled);
        EXPECT_EQ(TestEscapeKey(), 1);
    }
}

TEST(Script, RunningOutStopsAtTheNextPresentWaitOrRead) {
    const struct {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*step)();
    } steps[] = {
        {"present", [] { RefreshScreen(); }},   {"wait", [] { WaitMilliseconds(10); }},
        {"buttons", [] { GetMouseButtons(); }}, {"scan code", [] { GetScanCode(); }},
        {"escape", [] { TestEscapeKey(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        HeadlessSession session(Script().Frames(2));
        ASSERT_TRUE(StartEngine());
        GetMouseX(); // reading the pointer is no device read
        // RunHeadless returns false when the script ran out inside the call. The two presents use
        // the script up exactly, so the step under test is the first thing with nothing left to
        // run on, and no third frame is recorded.
        const bool ranToEnd = RunHeadless([&] {
            RefreshScreen();
            RefreshScreen(); // the last scripted frame still presents
            step.step();
        });
        EXPECT_FALSE(ranToEnd);
        EXPECT_EQ(session.FramesPresented(), 2);
        EXPECT_EQ(session.Frames().size(), 2u);
    }
    HeadlessSession session(Script().Frames(1));
    // A body that returns by itself gives true, even with a scripted frame left over.
    EXPECT_TRUE(RunHeadless([] { StartEngine(); }));
}

TEST(Script, ZeroLengthSegmentsHoldForNothing) {
    Script script;
    // Segments of length zero are passed over at once, so the positions 5, 5 and 7, 7 are not seen
    // and the start already has 9, 9.
    script.MoveTo(5, 5).Frames(0).MoveTo(7, 7).Reads(0).MoveTo(9, 9).Frames(1);
    HeadlessSession session(script);
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(Pointer(), (Point{9, 9}));
}

// Three frames take 50 milliseconds and the wait 30, giving 1080. The other 57 frames add 950 and
// reach 2030. Fractions of a millisecond have to be carried along, as 57 frames of 16 would stop
// at 1992.
TEST(VirtualClock, PresentsTakeASixtiethAndWaitsTheirLength) {
    HeadlessSession session(QuietFrames());
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(GetTimer(), 1000u);
    for (int i = 0; i < 3; ++i) {
        RefreshScreen();
    }
    EXPECT_EQ(GetTimer(), 1050u);
    WaitMilliseconds(30);
    EXPECT_EQ(GetTimer(), 1080u);
    WaitMilliseconds(0);
    // Zero and negative waits take no time, but they are recorded like the others, hence three
    // waits below.
    WaitMilliseconds(-5);
    EXPECT_EQ(GetTimer(), 1080u);
    for (int i = 0; i < 57; ++i) {
        RefreshScreen();
    }
    EXPECT_EQ(GetTimer(), 2030u) << "sixty frames are one second exactly";

    const auto& frames = session.Frames();
    EXPECT_EQ(frames[0].time, 1016u) << "a frame shows at the retrace after its present";
    EXPECT_EQ(frames[2].time, 1050u);
    EXPECT_EQ(frames[3].time, 1096u);

    const auto& waits = session.Waits();
    ASSERT_EQ(waits.size(), 3u);
    // The record holds the number of frames presented so far and the time at which the wait began.
    EXPECT_EQ(waits[0].frame, 3);
    EXPECT_EQ(waits[0].time, 1050u);
    EXPECT_EQ(waits[0].milliseconds, 30);
    EXPECT_FALSE(waits[0].returnedAtOnce);
    EXPECT_EQ(waits[2].milliseconds, -5);
}

TEST(VirtualClock, AFrameRateLimitHoldsPresentsToItsRate) {
    const struct {
        int limit;
        // Thirty frames at 30 a second take 1000 milliseconds, and at 10 a second 3000, counted
        // from 1000. A limit of 120 changes nothing, because presents already run at sixty a
        // second, and 0 means no limit.
        uint32_t afterThirtyFrames;
    } table[] = {{0, 1500}, {60, 1500}, {30, 2000}, {10, 4000}, {120, 1500}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.limit);
        HeadlessSession session(QuietFrames(), {.startTime = 1000});
        ASSERT_TRUE(StartEngine());
        SetFrameRateLimit(row.limit);
        for (int i = 0; i < 30; ++i) {
            RefreshScreen();
        }
        EXPECT_EQ(GetTimer(), row.afterThirtyFrames);
    }
}

TEST(HeadlessSession, StartCanBeToldToFail) {
    // The option makes StartEngine fail on purpose. The reason must then be there to read, on a
    // single line.
    HeadlessSession session(QuietFrames(), {.failStart = true});
    EXPECT_FALSE(StartEngine());
    EXPECT_FALSE(EngineStartError().empty());
    EXPECT_EQ(EngineStartError().find('\n'), std::string::npos);
}

TEST(HeadlessSession, EachSessionStartsAFreshEngine) {
    WorkFolder folder;
    WriteFile("a.bmp", SolidBitmap(4, 4, 0xFF0000));
    {
        // The inner block ends this session before the next one is made. It leaves behind a loaded
        // image, a sprite, a moved pointer, a later clock and Escape quitting turned off, and the
        // second session is checked against each of these.
        HeadlessSession first(Script().MoveTo(8, 8).Frames(100), {.startTime = 5000});
        ASSERT_TRUE(StartEngine());
        LoadImage("a.bmp", 1);
        PlaceSprite(3, 0, 0, 1);
        DisableEscapeQuit();
        RefreshScreen();
        EXPECT_EQ(GetTimer(), 5016u);
    }
    HeadlessSession second(Script().Keys({ScanEscape}).Frames(100));
    ASSERT_TRUE(StartEngine());
    EXPECT_EQ(GetTimer(), 1000u);
    EXPECT_EQ(CheckSpriteExists(3), 0);
    // Image 1 was loaded in the first session alone, so placing a sprite with it here must create
    // none.
    PlaceSprite(3, 0, 0, 1);
    EXPECT_EQ(CheckSpriteExists(3), 0) << "the image table is new too";
    EXPECT_EQ(second.FramesPresented(), 0);
    EXPECT_EQ(Pointer(), (Point{0, 0}));
    // Escape is held from the start, so the first pump closes the window unless the earlier
    // DisableEscapeQuit had carried over.
    RefreshScreen();
    EXPECT_FALSE(CheckRunning()) << "Escape quits again by default";
}

TEST(HeadlessSession, SpriteNowShowsTheTableBeforeAnyFrame) {
    WorkFolder folder;
    WriteFile("a.bmp", SolidBitmap(4, 4, 0xFF0000));
    HeadlessSession session(QuietFrames());
    ASSERT_TRUE(StartEngine());
    LoadImage("a.bmp", 2);
    PlaceSprite(40, 11, 12, 2);
    // SpriteNow reads the sprite table itself, so the placement is there at once, while a frame
    // record would show it from the second present. A number with no sprite, such as 41, gives an
    // empty optional.
    const auto sprite = session.SpriteNow(40);
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->x, 11);
    EXPECT_EQ(sprite->y, 12);
    EXPECT_EQ(sprite->image, 2);
    EXPECT_FALSE(session.SpriteNow(41).has_value());
    EXPECT_EQ(session.SpriteCount(), 1);
}

} // namespace
