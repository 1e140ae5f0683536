// The engine's shared state for the whole run, in the core: the sprite, image
// and text tables, the frame being built and the last one presented, the
// pointer and the settings. Each backend keeps its own state apart. Only
// platform files include this header; StopEngine resets all of it.
//
// Contents: the tables; EngineState; the functions the platform files offer
// each other. The backend operations are in backend.h.
#pragma once

#include "platform/engine.h"
#include "platform/frame_record.h"
#include "platform/sdl_handles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

constexpr int ImageLimit = 1000;

struct Image {
    TexturePtr texture;
    int width = 0, height = 0;
};

struct SpriteSlot {
    bool exists = false;
    int x = 0, y = 0;
    int image = 0;
    int priority = 0;
};

struct CachedText {
    TexturePtr texture;
    int width = 0, height = 0;
};

struct EngineState {
    bool started = false;
    std::string startError;

    RendererPtr renderer; // made by the backend, on its window or surface

    // Settings.
    int frameRateLimit = 60;
    bool escapeQuits = true;
    bool spritesFirst = false;

    // Window messages and the pointer.
    bool closed = false;
    int mouseX = 0, mouseY = 0;
    // Presents still to be composed afresh because the screen lost the
    // frame or the window changed shape. SDL's window surface settles only
    // a few presents after a resize, so one redraw is not always enough.
    int redrawPresents = 0;

    // Sprites. order lists the existing sprites in layering order; it is
    // rebuilt only when a sprite is created, deleted, re-imaged or
    // re-prioritised, not when one merely moves.
    std::array<SpriteSlot, SpriteLimit + 1> sprites{};
    int spriteCount = 0;
    std::vector<uint16_t> order;
    bool orderStale = false;

    // Images. A replaced picture is retired, not freed, so that a frame that
    // still names it stays drawable and comparable.
    std::array<std::unique_ptr<Image>, ImageLimit + 1> images;
    std::vector<std::unique_ptr<Image>> retiredImages;
    bool transparentSet = false;
    uint32_t transparentRgb = 0;

    // Text.
    FontPtr font;       // words
    FontPtr numberFont; // texts of digits only
    uint32_t ink = 0xFFFFFFFF;
    std::unordered_map<std::string, CachedText> textCache;

    // Frames.
    Frame building;
    Frame lastPresented;
    bool presentedAny = false;
    // The frame at its own size, composed here before it is scaled to a
    // window of another size.
    TexturePtr canvas;
    uint64_t nextPaceMicros = 0; // from the start, on the backend's clock
};

extern EngineState engine;

// Sprites (sprites.cpp): the table in layering order, as a frame draws it.
void SnapshotSprites(std::vector<DrawnSprite>& out);
const Image* ImageAt(int image);

// Text (text.cpp).
bool OpenFont(std::string& error);
const CachedText* TextPicture(const std::string& text, uint32_t color);
void TrimTextCache();

// Frames (frame.cpp).
void ComposeFrame(const Frame& frame);
// The same sprites with the same pictures, texts and layering; index and
// time are not compared.
bool SameDrawing(const Frame& a, const Frame& b);
void BeginFrame();
int PaceRate();    // presents a second
void RedrawSoon(); // the screen needs the frame drawn again

// Window messages (engine_start.cpp): the one place that handles them.
void PumpMessages();
void StopEngine();
