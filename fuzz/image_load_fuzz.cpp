// libFuzzer target: bytes in memory through the path LoadImage takes with a
// file's contents, our header check, SDL's decoder, the conversion and the
// colour key. A crash, a sanitizer report or a broken promise below fails.
#include "platform/bmp_check.h"
#include "platform/image_decode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The program's transparent colour, magenta, set before any load.
    const DecodedImage image = DecodeBitmap(data, size, 0xFF00FFu);
    if (!image.pixels) {
        return 0;
    }
    // Whatever decodes passed the check, and has a size the check allows.
    const SDL_Surface* pixels = image.pixels.get();
    if (BmpHeaderProblem(data, size) != nullptr || pixels->w < 1 || pixels->h < 1 ||
        pixels->w > BmpSideLimit || pixels->h > BmpSideLimit ||
        int64_t(pixels->w) * pixels->h > BmpPixelLimit ||
        pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        std::abort();
    }
    // Every pixel fully transparent or fully opaque, and transparent only
    // where it is magenta.
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(pixels->pixels) + ptrdiff_t(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            const uint32_t alpha = row[x] >> 24;
            const bool magenta = (row[x] & 0xFFFFFFu) == 0xFF00FFu;
            if ((alpha != 0 && alpha != 0xFF) || (alpha == 0) != magenta) {
                std::abort();
            }
        }
    }
    return 0;
}
