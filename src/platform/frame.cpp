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

} // namespace

void ComposeFrame(const Frame& frame) {
    SDL_Renderer* renderer = engine.renderer.get();
    TrimTextCache();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (frame.textsOverSprites) {
        DrawSprites(renderer, frame.sprites);
        DrawTexts(renderer, frame.texts);
    } else {
        DrawTexts(renderer, frame.texts);
        DrawSprites(renderer, frame.sprites);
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
