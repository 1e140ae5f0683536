// Texts: the system's sans-serif face at the size the panel's digits need,
// black ink by default of the program, rendered once per (text, colour) and
// kept as textures.
#include "platform/engine_state.h"
#include "platform/font_lookup.h"

namespace {

// The size is chosen so that four digits fit on a 31-pixel speed button
// with room around them.
constexpr int TextLargestSize = 14;
constexpr int TextSmallestSize = 6;
constexpr int TextFourDigitsWidth = 24;
constexpr int TextLineHeight = 15;

// A screen draws a few dozen distinct texts; an unbounded run of changing
// numbers must not grow the cache for ever.
constexpr size_t TextCacheLimit = 4096;

// fontconfig takes tens of milliseconds to answer; the face does not change
// while the process runs, so the answer is kept across engine restarts.
const std::string& SansSerifFontPath() {
    static const std::string path = FindSansSerifFont();
    return path;
}

void ChooseFontSize(TTF_Font* font) {
    for (int size = TextLargestSize; size >= TextSmallestSize; --size) {
        if (TTF_SetFontSize(font, size) != 0) {
            continue;
        }
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, "8888", &width, &height) == 0 && width <= TextFourDigitsWidth &&
            TTF_FontHeight(font) <= TextLineHeight) {
            return;
        }
    }
}

std::string CacheKey(const std::string& text, uint32_t color) {
    std::string key(reinterpret_cast<const char*>(&color), sizeof color);
    key += text;
    return key;
}

} // namespace

bool OpenFont(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    const std::string& path = SansSerifFontPath();
    if (path.empty()) {
        error = "fontconfig found no sans-serif font";
        return false;
    }
    engine.font.reset(TTF_OpenFont(path.c_str(), TextLargestSize));
    if (!engine.font) {
        error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    ChooseFontSize(engine.font.get());
    return true;
}

const CachedText* TextPicture(const std::string& text, uint32_t color) {
    if (text.empty() || !engine.font) {
        return nullptr;
    }
    auto [entry, isNew] = engine.textCache.try_emplace(CacheKey(text, color));
    if (isNew) {
        // Opaque ink whatever the alpha byte says: texts are never see-through.
        const SDL_Color ink{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
        SurfacePtr surface(TTF_RenderUTF8_Blended(engine.font.get(), text.c_str(), ink));
        if (surface) {
            entry->second.texture.reset(
                SDL_CreateTextureFromSurface(engine.renderer.get(), surface.get()));
            SDL_SetTextureBlendMode(entry->second.texture.get(), SDL_BLENDMODE_BLEND);
            entry->second.width = surface->w;
            entry->second.height = surface->h;
        }
    }
    return entry->second.texture ? &entry->second : nullptr;
}

void TrimTextCache() {
    if (engine.textCache.size() > TextCacheLimit) {
        engine.textCache.clear();
    }
}

void DrawTextAt(int x, int y, const std::string& text) {
    if (!engine.started) {
        return;
    }
    engine.building.texts.push_back({x, y, text, engine.ink});
}

std::string IntegerToString(int value) {
    return std::to_string(value);
}

// The background colour would fill behind opaque text, which this program
// never asks for.
void SetInkColors(uint32_t foreground, uint32_t /*background*/) {
    engine.ink = foreground;
}

uint32_t MakeColor(int red, int green, int blue) {
    return 0xFF000000u | uint32_t(red & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 |
           uint32_t(blue & 0xFF);
}
