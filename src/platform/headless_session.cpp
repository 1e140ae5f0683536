// The headless backend's session (platform_headless): it arms the harness,
// shows the test what was presented, and tears the engine down after it.
#include "platform/engine_state.h"
#include "platform/headless_state.h"

#include <stdexcept>

// Runs one scripted test at a time over two globals, the engine and this state, which both start
// clean and are reset again when the session ends. In between, the accessors read those globals
// live, so their answers move on as the engine runs. Pixels come from one shared canvas, redrawn
// on demand, with a flag telling whether it still shows the last present.
HeadlessState headless;

namespace {

std::vector<uint32_t> ReadCanvas() {
    std::vector<uint32_t> pixels(size_t(DisplayWidth) * DisplayHeight);
    SDL_RenderReadPixels(engine.renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         DisplayWidth * int(sizeof(uint32_t)));
    return pixels;
}

void RequireStarted() {
    if (!engine.started) {
        throw std::logic_error("the headless engine has not been started");
    }
}

} // namespace

HeadlessSession::HeadlessSession(Script script, HeadlessOptions options) {
    // Throwing here leaves the running session's state untouched, and no destructor runs for the
    // failed one.
    if (headless.armed) {
        throw std::logic_error("one HeadlessSession at a time");
    }
    StopEngine(); // whatever ran before, the session starts from nothing
    headless = HeadlessState{};
    headless.armed = true;
    headless.script = std::move(script);
    headless.options = options;
}

HeadlessSession::~HeadlessSession() {
    StopEngine();
    headless = HeadlessState{};
}

const std::deque<Frame>& HeadlessSession::Frames() const {
    return headless.frames;
}

const std::vector<Wait>& HeadlessSession::Waits() const {
    return headless.waits;
}

int HeadlessSession::FramesPresented() const {
    return headless.framesPresented;
}

int HeadlessSession::DeviceReads() const {
    return headless.deviceReads;
}

uint32_t HeadlessSession::Now() const {
    // Whole milliseconds, rounded down: 16667 microseconds read as 16.
    return uint32_t(headless.clockMicros / 1000);
}

std::vector<uint32_t> HeadlessSession::Pixels() const {
    RequireStarted();
    if (headless.framesPresented == 0) {
        throw std::logic_error("no frame has been presented yet");
    }
    // False after an older frame was drawn over the canvas, so the last present is composed again
    // first.
    if (!headless.canvasHoldsLastFrame) {
        ComposeFrame(engine.lastPresented);
        headless.canvasHoldsLastFrame = true;
    }
    return ReadCanvas();
}

std::vector<uint32_t> HeadlessSession::Pixels(const Frame& frame) const {
    RequireStarted();
    // Drawn again with the pictures the image numbers hold now.
    Frame again;
    again.textsOverSprites = frame.textsOverSprites;
    // Each sprite is copied, so the recorded frame keeps its own picture pointers; sprites whose
    // image number is now empty drop out.
    for (DrawnSprite sprite : frame.sprites) {
        sprite.picture = ImageAt(sprite.image);
        if (sprite.picture != nullptr) {
            again.sprites.push_back(sprite);
        }
    }
    again.texts = frame.texts;
    ComposeFrame(again);
    headless.canvasHoldsLastFrame = false;
    return ReadCanvas();
}

uint32_t HeadlessSession::PixelAt(int x, int y) const {
    if (x < 0 || x >= DisplayWidth || y < 0 || y >= DisplayHeight) {
        throw std::out_of_range("pixel outside the display");
    }
    // Reads back the whole canvas for one pixel, row by row from the top; for many pixels, call
    // Pixels once.
    return Pixels()[size_t(y) * DisplayWidth + size_t(x)];
}

std::optional<DrawnSprite> HeadlessSession::SpriteNow(int sprite) const {
    if (CheckSpriteExists(sprite) == 0) {
        return std::nullopt;
    }
    const SpriteSlot& slot = engine.sprites[sprite];
    // Taken from the live table, not the last present; picture is null when the sprite's image
    // number holds nothing.
    return DrawnSprite{sprite, slot.x, slot.y, slot.image, slot.priority, ImageAt(slot.image)};
}

int HeadlessSession::SpriteCount() const {
    return engine.spriteCount;
}
