// From the bytes of a bitmap file to the engine's picture format: ARGB8888,
// pixels of the transparent colour fully transparent, all others opaque.
// Needs no renderer, so a fuzzer can drive the whole path from bytes.
#pragma once

#include "platform/sdl_handles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DecodedImage {
    SurfacePtr pixels; // ARGB8888
    bool anyTransparent = false;
    std::string problem; // why there are no pixels
};

// Null pixels when the bytes are no bitmap the engine accepts.
// transparentRgb holds 0x00RRGGBB, or nothing when no colour is transparent.
DecodedImage DecodeBitmap(const uint8_t* bytes, size_t size,
                          std::optional<uint32_t> transparentRgb);

// The whole file at path, or nothing when it cannot be read or is larger
// than any bitmap the engine accepts, with the reason in problem.
std::optional<std::vector<uint8_t>> ReadImageFile(const std::string& path, std::string& problem);
