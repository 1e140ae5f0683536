// The image table: pictures loaded from bitmap files into numbered slots,
// each turned into a texture of the renderer both backends draw with.
#include "platform/backend.h"
#include "platform/engine_state.h"
#include "platform/image_decode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace {

bool Absent(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// A relative name is looked up in the working directory, then beside the
// program, so that the program finds its pictures wherever it was started.
// Whatever lies under the name in the working directory is what is loaded.
std::optional<std::vector<uint8_t>> ReadPicture(const std::string& name, std::string& path,
                                                std::string& problem) {
    path = name;
    const std::string folder = BackendProgramFolder();
    if (name.starts_with('/') || folder.empty() || !Absent(name)) {
        return ReadImageFile(path, problem);
    }
    path = folder + name;
    auto bytes = ReadImageFile(path, problem);
    if (!bytes && Absent(path)) {
        path = name + " (in neither the working directory nor " + folder + ")";
    }
    return bytes;
}

// One line per picture that does not show, and the program goes on without it.
void ReportUnloaded(const std::string& path, const std::string& problem) {
    std::fprintf(stderr, "%s: cannot load the picture %s: %s\n", program_invocation_short_name,
                 path.c_str(), problem.c_str());
}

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
    // The program names its files Windows-style.
    std::string name(fileName);
    std::replace(name.begin(), name.end(), '\\', '/');

    Retire(image); // a failed load leaves the number empty
    std::string path, problem;
    const auto bytes = ReadPicture(name, path, problem);
    if (!bytes) {
        ReportUnloaded(path, problem);
        return;
    }
    std::optional<uint32_t> key;
    if (engine.transparentSet) {
        key = engine.transparentRgb;
    }
    const DecodedImage decoded = DecodeBitmap(bytes->data(), bytes->size(), key);
    if (!decoded.pixels) {
        ReportUnloaded(path, decoded.problem);
        return;
    }
    engine.images[image] = MakeImage(decoded);
    if (!engine.images[image]) {
        ReportUnloaded(path, SDL_GetError());
    }
}

void SetTransparentColor(int red, int green, int blue) {
    engine.transparentSet = true;
    engine.transparentRgb =
        uint32_t(red & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF);
}
