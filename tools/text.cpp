/*
 * Opens one font file at the sizes and weights callers ask for, then measures, wraps and draws
 * text with it. OpenFontFile starts the library and records the path, so it has to come first;
 * later calls get their font through FontFor, which fills a shared cache on first use. If a font
 * can't be opened, width and ascent come back as 0, the two heights as the style's size, and
 * drawing does nothing.
 */
#include "text.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <sstream>
#include <utility>

namespace {

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

std::string fontPath;
// Colour is not part of the key: it is applied only when text is rendered, so styles that differ
// in colour alone share one font.
std::map<std::pair<int, Weight>, FontPtr> openFonts;

TTF_Font* FontFor(const TextStyle& style) {
    auto key = std::make_pair(style.size, style.weight);
    auto found = openFonts.find(key);
    if (found != openFonts.end()) {
        return found->second.get();
    }
    FontPtr font(TTF_OpenFont(fontPath.c_str(), style.size));
    if (!font) {
        // A failed open is not cached, so the next call with this style tries again.
        return nullptr;
    }
    // The bold captions are the same face emboldened, not a second family.
    TTF_SetFontStyle(font.get(), style.weight == Weight::Bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return openFonts.emplace(key, std::move(font)).first->second.get();
}

int CapHeight(TTF_Font* font) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics(font, 'H', &minX, &maxX, &minY, &maxY, &advance);
    return maxY;
}

} // namespace

bool OpenFontFile(const std::string& path) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return false;
    }
    fontPath = path;
    // Opened only to prove that the file loads; the probe closes on return and never enters the
    // cache.
    FontPtr probe(TTF_OpenFont(path.c_str(), 12));
    return probe != nullptr;
}

void CloseFonts() {
    // The fonts must be closed while the library is still running, hence the cache goes first.
    openFonts.clear();
    TTF_Quit();
}

int TextWidth(const TextStyle& style, const std::string& text) {
    int width = 0;
    int height = 0;
    TTF_Font* font = FontFor(style);
    if (font) {
        TTF_SizeUTF8(font, text.c_str(), &width, &height);
    }
    return width;
}

int TextAscent(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    return font ? TTF_FontAscent(font) : 0;
}

int TextHeight(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    return font ? TTF_FontHeight(font) : style.size;
}

int LineHeight(const TextStyle& style) {
    TTF_Font* font = FontFor(style);
    return font ? TTF_FontLineSkip(font) : style.size;
}

void DrawText(Canvas& canvas, const TextStyle& style, const std::string& text, int x, int top,
              Align align) {
    TTF_Font* font = FontFor(style);
    if (!font || text.empty()) {
        return;
    }
    SurfacePtr rendered(TTF_RenderUTF8_Blended(
        font, text.c_str(), SDL_Color{style.color.r, style.color.g, style.color.b, 255}));
    if (!rendered) {
        return;
    }
    // x is the left edge, the middle or the right edge of the text, depending on align.
    if (align == Align::Centre) {
        x -= rendered->w / 2;
    } else if (align == Align::Right) {
        x -= rendered->w;
    }
    SDL_Rect target{x, top, rendered->w, rendered->h};
    SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(rendered.get(), nullptr, canvas.surface.get(), &target);
}

void DrawTextMiddle(Canvas& canvas, const TextStyle& style, const std::string& text, int x,
                    int middle, Align align) {
    TTF_Font* font = FontFor(style);
    if (!font) {
        return;
    }
    // With capitals 13 high and middle 20, the baseline is 20 + 7 = 27 and the capitals span 14 to
    // 27. The ascent then turns the baseline into the box top that DrawText expects.
    const int baseline = middle + (CapHeight(font) + 1) / 2;
    DrawText(canvas, style, text, x, baseline - TTF_FontAscent(font), align);
}

std::vector<std::string> WrapText(const TextStyle& style, const std::string& text, int width,
                                  int firstWidth) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        const int room = lines.empty() ? firstWidth : width;
        // A word wider than the room still gets a line to itself and overflows, since words are
        // never split. Blank text gives no lines at all.
        if (!line.empty() && TextWidth(style, longer) > room) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}
