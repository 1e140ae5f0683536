// Bitmap decoding: our own header check first, then SDL's decoder on the
// bytes in memory, then the conversion and the colour key made into alpha.
#include "platform/image_decode.h"

#include "platform/bmp_check.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

DecodedImage DecodeBitmap(const uint8_t* bytes, size_t size,
                          std::optional<uint32_t> transparentRgb) {
    DecodedImage image;
    if (const char* problem = BmpHeaderProblem(bytes, size)) {
        image.problem = problem;
        return image;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, int(size));
    if (stream == nullptr) {
        image.problem = SDL_GetError();
        return image;
    }
    SurfacePtr decoded(SDL_LoadBMP_RW(stream, 1));
    if (!decoded) {
        image.problem = SDL_GetError();
        return image;
    }
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!pixels) {
        image.problem = SDL_GetError();
        return image;
    }
    decoded.reset();

    // Fully transparent or fully opaque, nothing between: the colour key is
    // the only transparency a bitmap has here.
    const uint32_t key = transparentRgb.value_or(0);
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) +
                                                ptrdiff_t(y) * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            const uint32_t rgb = row[x] & 0x00FFFFFFu;
            if (transparentRgb && rgb == key) {
                row[x] = rgb; // alpha 0
                image.anyTransparent = true;
            } else {
                row[x] = rgb | 0xFF000000u;
            }
        }
    }
    image.pixels = std::move(pixels);
    return image;
}

std::optional<std::vector<uint8_t>> ReadImageFile(const std::string& path, std::string& problem) {
    // Non-blocking open and a regular-file test: a pipe or a device under the
    // name must not hang the load.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        problem = strerror(errno);
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0) {
        problem = "not a regular file";
    } else if (uint64_t(status.st_size) > BmpFileLimit) {
        problem = "larger than any bitmap the program shows";
    } else {
        std::vector<uint8_t> data(size_t(status.st_size));
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t got = read(file, data.data() + done, data.size() - done);
            if (got <= 0) {
                break;
            }
            done += size_t(got);
        }
        if (done == data.size()) {
            bytes = std::move(data);
        } else {
            problem = "the file could not be read to its end";
        }
    }
    close(file);
    return bytes;
}
