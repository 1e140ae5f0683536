// A bitmap file's header, checked before SDL sees the bytes: SDL trusts the
// sizes it reads, and a damaged file must cost nothing but its own picture.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t BmpFileLimit = 64u << 20;     // bytes
constexpr int BmpSideLimit = 16384;            // pixels, each of width and height
constexpr int64_t BmpPixelLimit = 4096 * 4096; // width x height
constexpr int64_t RlePixelsPerByte = 128;      // 255 pixels from a run of 2 bytes

// Why the bytes are no bitmap that the engine will decode, or nullptr when
// the header is sound and the pixel data it describes fits in the file.
const char* BmpHeaderProblem(const uint8_t* bytes, size_t size);
