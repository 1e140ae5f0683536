// Texts: words in the system's sans-serif face, numbers in its condensed
// face, black ink by default of the program, rendered once per (text,
// colour) and kept as textures.
#include "platform/engine_state.h"
#include "platform/font_lookup.h"

namespace {

// Sizes are chosen by how wide four digits come out. Words keep the size at
// which four digits fit a 31-pixel speed button. Numbers stand closer: the
// detailed view puts a cell's costs 25 pixels apart, so four digits must
// leave a clear gap before the next number.
constexpr int TextLargestSize = 14;
constexpr int TextSmallestSize = 6;
constexpr int TextWordsFourDigitsWidth = 24;
constexpr int TextNumbersFourDigitsWidth = 22;
constexpr int TextLineHeight = 15;

// A screen draws a few dozen distinct texts; an unbounded run of changing
// numbers must not grow the cache for ever.
constexpr size_t TextCacheLimit = 4096;

// fontconfig takes tens of milliseconds to answer; the faces do not change
// while the process runs, so the answers are kept across engine restarts.
const SansSerifFaces& Faces() {
    static const SansSerifFaces faces = FindSansSerifFaces();
    return faces;
}

void ChooseFontSize(TTF_Font* font, int fourDigitsWidth) {
    for (int size = TextLargestSize; size >= TextSmallestSize; --size) {
        if (TTF_SetFontSize(font, size) != 0) {
            continue;
        }
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, "8888", &width, &height) == 0 && width <= fourDigitsWidth &&
            TTF_FontHeight(font) <= TextLineHeight) {
            return;
        }
    }
}

bool OpenFace(const std::string& path, const char* asked, int fourDigitsWidth, FontPtr& font,
              std::string& error) {
    if (path.empty()) {
        error = std::string("no font: fontconfig found no face for \"") + asked + "\"";
        return false;
    }
    font.reset(TTF_OpenFont(path.c_str(), TextLargestSize));
    if (!font) {
        error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    ChooseFontSize(font.get(), fourDigitsWidth);
    return true;
}

bool IsNumber(const std::string& text) {
    const size_t digits = text.starts_with('-') ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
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
    return OpenFace(Faces().plain, FontSansSerif, TextWordsFourDigitsWidth, engine.font, error) &&
           OpenFace(Faces().condensed, FontCondensedSansSerif, TextNumbersFourDigitsWidth,
                    engine.numberFont, error);
}

const CachedText* TextPicture(const std::string& text, uint32_t color) {
    TTF_Font* font = IsNumber(text) ? engine.numberFont.get() : engine.font.get();
    if (text.empty() || font == nullptr) {
        return nullptr;
    }
    auto [entry, isNew] = engine.textCache.try_emplace(CacheKey(text, color));
    if (isNew) {
        // Opaque ink whatever the alpha byte says: texts are never see-through.
        const SDL_Color ink{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
        SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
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
