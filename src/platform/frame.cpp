// Frame presentation, in the core shared by both backends. The engine
// behaves as if each RefreshScreen drew every sprite into a fresh frame, and
// each DrawTextAt drew into it at once; it actually keeps that frame as a list
// (the sprites as they stood, the texts since) and composes it only at the
// present, and only when it differs from the frame on the screen.
#include "platform/backend.h"
#include "platform/devices.h"
#include "platform/engine_state.h"

#include <algorithm>

namespace {

void DrawSprites(SDL_Renderer* renderer, const std::vector<DrawnSprite>& sprites) {
    for (const DrawnSprite& sprite : sprites) {
        const SDL_Rect where{sprite.x, sprite.y, sprite.picture->width, sprite.picture->height};
        SDL_RenderCopy(renderer, sprite.picture->texture.get(), nullptr, &where);
    }
}

void DrawTexts(SDL_Renderer* renderer, const std::vector<DrawnText>& texts) {
    for (const DrawnText& text : texts) {
        if (const CachedText* picture = TextPicture(text.text, text.color)) {
            const SDL_Rect where{text.x, text.y, picture->width, picture->height};
            SDL_RenderCopy(renderer, picture->texture.get(), nullptr, &where);
        }
    }
}

// Where the frame is to be scaled, the texture to compose it on; null where
// it is drawn at its own size. Scaling each picture on its own, pixel by
// pixel, would drop one-pixel lines and break the letters apart; the whole
// frame is scaled at once, smoothly, instead.
SDL_Texture* ScaledCanvas(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetLogicalSize(renderer, &width, &height);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    if (width == 0 || height == 0 || (scaleX == 1 && scaleY == 1)) {
        engine.canvas.reset();
        return nullptr;
    }
    int canvasWidth = 0, canvasHeight = 0;
    if (engine.canvas) {
        SDL_QueryTexture(engine.canvas.get(), nullptr, nullptr, &canvasWidth, &canvasHeight);
    }
    if (canvasWidth != width || canvasHeight != height) {
        engine.canvas.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetTextureBlendMode(engine.canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(engine.canvas.get(), SDL_ScaleModeLinear);
    }
    return engine.canvas.get();
}

void ClearToBlack(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

} // namespace

void ComposeFrame(const Frame& frame) {
    SDL_Renderer* renderer = engine.renderer.get();
    TrimTextCache();
    SDL_Texture* canvas = ScaledCanvas(renderer);
    if (canvas != nullptr && SDL_SetRenderTarget(renderer, canvas) != 0) {
        canvas = nullptr; // no render targets here: drawn scaled after all
    }
    ClearToBlack(renderer);
    if (frame.textsOverSprites) {
        DrawSprites(renderer, frame.sprites);
        DrawTexts(renderer, frame.texts);
    } else {
        DrawTexts(renderer, frame.texts);
        DrawSprites(renderer, frame.sprites);
    }
    if (canvas != nullptr) {
        SDL_SetRenderTarget(renderer, nullptr);
        ClearToBlack(renderer);
        SDL_RenderCopy(renderer, canvas, nullptr, nullptr);
    }
}

bool SameDrawing(const Frame& a, const Frame& b) {
    return a.sprites == b.sprites && a.texts == b.texts && a.textsOverSprites == b.textsOverSprites;
}

void BeginFrame() {
    SnapshotSprites(engine.building.sprites);
    engine.building.texts.clear();
}

void RedrawSoon() {
    constexpr int RedrawPresents = 10;
    engine.redrawPresents = RedrawPresents;
}

int PaceRate() {
    // The display's retrace comes 60 times a second; a lower limit holds
    // the presents to that rate.
    return engine.frameRateLimit > 0 ? std::min(engine.frameRateLimit, 60) : 60;
}

void RefreshScreen() {
    if (!engine.started) {
        return;
    }
    engine.building.textsOverSprites = engine.spritesFirst;
    const bool changed = engine.redrawPresents > 0 || !engine.presentedAny ||
                         !SameDrawing(engine.building, engine.lastPresented);
    BackendPresent(engine.building, changed);
    engine.redrawPresents = std::max(engine.redrawPresents - 1, 0);
    engine.presentedAny = true;
    std::swap(engine.lastPresented, engine.building);
    BeginFrame();
    DevicesAtPresent(BackendClockMicros());
    PumpMessages();
}
