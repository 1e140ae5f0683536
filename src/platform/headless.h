// The headless engine (platform_headless, which the tests and benchmarks
// link): the same engine operations with no window. Frames are drawn
// offscreen on a 1280 x 768 software surface, input comes from a script, a
// virtual clock stands in for real time, and every presented frame is
// recorded with the sprites and texts it was made of.
//
//   Script script;
//   script.MoveTo(600, 300).Frames(3)      // pointer over Show for 3 frames
//       .Buttons(MouseLeft).Reads(20)      // left held for 20 device reads
//       .Buttons(0).Frames(5);             // released for 5 frames
//   HeadlessSession session(script);       // arms the next StartEngine
//   RunProgram();                          // or StartEngine() and a screen
//   session.Frames().back().Sprite(2)->image ...
//
// When the script has run out, the next present, wait or device read throws
// ScriptEnded, which RunHeadless catches: a test scripts what the user does
// and then looks at what was shown.
//
// How a script is used up:
// - The segment in force holds until its length is used: a Frames segment by
//   presents (RefreshScreen), a Reads segment by device reads (each call of
//   GetMouseButtons, GetScanCode or TestEscapeKey is one). Presents do not use
//   up a Reads segment, nor reads a Frames one. Zero-length segments are
//   skipped.
// - The pointer starts where the first segment puts it and then moves at
//   message pumps only (after each present, and at each WaitMilliseconds), to
//   the segment in force at that pump. Buttons and keys are those of the
//   segment in force at each device read.
// - Taps reach the engine at the first device read or message pump of their
//   segment, and the engine keeps them held as it keeps a short press in the
//   window: for the reads of a whole frame, or in a busy wait until the
//   clock has moved a frame interval. Buttons and keys held by a segment are
//   held presses: the first read after their segment finds them released.
// - A Close is delivered at the first message pump of its segment; so is
//   Escape held, until DisableEscapeQuit. From then on CheckRunning is false,
//   pumps do nothing and waits return at once (still recorded).
//
// Time: the clock starts at options.startTime; a present moves it by one
// display period (1000/60 ms, kept exact; 1000/rate under a lower
// SetFrameRateLimit) and a wait by exactly its length. A busy wait takes no
// time until its reads have given the same answer 32 times over with no
// present or pump between them; from then on each read yields the processor
// for a millisecond, as the window's do. Frame::time is the
// clock when the frame reached the display, after its period.
#pragma once

#include "platform/frame_record.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

constexpr int DisplayWidth = 1280;
constexpr int DisplayHeight = 768;

struct Wait {
    int frame;           // how many frames had been presented before it
    uint32_t time;       // virtual clock when it began, in milliseconds
    int milliseconds;    // as asked
    bool returnedAtOnce; // the window had been closed
};

// Input over time. Each MoveTo, Buttons, Keys and Close changes the input
// that the next Frames or Reads holds for its length. The pointer position
// reaches the program at the next message pump; buttons and keys at the next
// device read.
class Script {
  public:
    Script& MoveTo(int x, int y);
    Script& Buttons(int mask);
    Script& Keys(std::vector<int> scanCodes); // the keys held from now on
    Script& Close();                          // one window close request
    // A press and its release, both before the next device read (or pump)
    // of the next segment: a click or a tap too short for any read to find.
    Script& TapButtons(int mask);
    Script& TapKeys(std::vector<int> scanCodes);
    Script& Frames(int count); // hold for this many presents
    Script& Reads(int count);  // hold for this many device reads

    struct Input {
        int x = 0, y = 0;
        int buttons = 0;
        std::vector<int> keys;
        bool close = false;
        int tapButtons = 0;
        std::vector<int> tapKeys;
    };
    struct Segment {
        Input input;
        bool countsReads; // false: counts presents
        int count;
    };
    const std::vector<Segment>& Segments() const { return segments; }

  private:
    Script& Hold(bool countsReads, int count);
    Input pending;
    std::vector<Segment> segments;
};

struct ScriptEnded {};

struct HeadlessOptions {
    bool drawFrames = true;       // compose pixels at every present (Pixels works either way)
    size_t keepFrames = SIZE_MAX; // older frame records are dropped; 0 keeps none
    bool failStart = false;       // StartEngine reports failure
    uint32_t startTime = 1000;    // virtual clock at StartEngine
};

// Arms the headless engine for the next StartEngine, which fails with no
// session armed; stops it on destruction, so the next session starts with new
// sprite and image tables, default settings and a fresh clock. One session at
// a time.
class HeadlessSession {
  public:
    explicit HeadlessSession(Script script, HeadlessOptions options = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    const std::deque<Frame>& Frames() const;
    const std::vector<Wait>& Waits() const;
    int FramesPresented() const;
    int DeviceReads() const;
    uint32_t Now() const;

    // The pixels (0xAARRGGBB, row by row) of the last presented frame, and
    // of any recorded frame drawn again from its record with the images as
    // they are now. Before the first present they throw std::logic_error.
    std::vector<uint32_t> Pixels() const;
    std::vector<uint32_t> Pixels(const Frame& frame) const;
    uint32_t PixelAt(int x, int y) const; // of the last presented frame

    // The sprite table as it stands now.
    std::optional<DrawnSprite> SpriteNow(int sprite) const;
    int SpriteCount() const;
};

// Runs body (say, RunProgram) and returns whether it ran to its end (true)
// or was stopped because the script ran out (false).
template <typename Body> bool RunHeadless(Body&& body) {
    try {
        body();
        return true;
    } catch (const ScriptEnded&) {
        return false;
    }
}
