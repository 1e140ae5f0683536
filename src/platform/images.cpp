// The image table: pictures loaded from bitmap files into numbered slots,
// each turned into a texture of the renderer both backends draw with.
#include "platform/engine_state.h"
#include "platform/image_decode.h"

#include <algorithm>

namespace {

// A picture that nobody may still be drawing could be freed, but frames keep
// pointers to pictures; retiring keeps them valid until the engine stops.
void Retire(int image) {
    if (engine.images[image]) {
        engine.retiredImages.push_back(std::move(engine.images[image]));
    }
}

std::unique_ptr<Image> MakeImage(const DecodedImage& decoded) {
    TexturePtr texture(SDL_CreateTextureFromSurface(engine.renderer.get(), decoded.pixels.get()));
    if (!texture) {
        return nullptr;
    }
    // Opaque pictures are copied, not blended: about half the cost of a frame.
    SDL_SetTextureBlendMode(texture.get(),
                            decoded.anyTransparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    auto image = std::make_unique<Image>();
    image->width = decoded.pixels->w;
    image->height = decoded.pixels->h;
    image->texture = std::move(texture);
    return image;
}

} // namespace

void LoadImage(const char* fileName, int image) {
    if (fileName == nullptr || image < 1 || image > ImageLimit || !engine.started) {
        return;
    }
    // The program names its files Windows-style, relative to the working
    // directory.
    std::string path(fileName);
    std::replace(path.begin(), path.end(), '\\', '/');

    Retire(image); // a failed load leaves the number empty
    const auto bytes = ReadImageFile(path);
    if (!bytes) {
        return;
    }
    std::optional<uint32_t> key;
    if (engine.transparentSet) {
        key = engine.transparentRgb;
    }
    const DecodedImage decoded = DecodeBitmap(bytes->data(), bytes->size(), key);
    if (!decoded.pixels) {
        return;
    }
    engine.images[image] = MakeImage(decoded);
}

void SetTransparentColor(int red, int green, int blue) {
    engine.transparentSet = true;
    engine.transparentRgb =
        uint32_t(red & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF);
}
