// Helpers for the engine's tests: bitmap files written by hand into a
// temporary folder that the test works in, and a script long enough for any
// test that only presents frames.
#pragma once

#include "platform/engine.h"
#include "platform/headless.h"
#include "robustness/bmp_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

constexpr uint32_t Magenta = 0xFF00FF;
constexpr uint32_t OpaqueBlack = 0xFF000000;

// A 24-bit bottom-up Windows bitmap; colourAt gives 0xRRGGBB for (x, y).
inline std::vector<uint8_t> BitmapBytes(int width, int height,
                                        const std::function<uint32_t(int, int)>& colourAt) {
    return WriteBmp({.width = width,
                     .height = height,
                     .pixels = DirectRows(width, height, 24, colourAt, PackBgr)});
}

inline std::vector<uint8_t> SolidBitmap(int width, int height, uint32_t rgb) {
    return BitmapBytes(width, height, [rgb](int, int) { return rgb; });
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path().empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh folder to work in for the length of a test; the program opens its
// pictures relative to the working directory.
class WorkFolder {
  public:
    WorkFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
        previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
    }
    ~WorkFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

  private:
    std::filesystem::path path, previous;
};

// Presents only, for tests that read no input: a long quiet script.
inline Script QuietFrames(int count = 1000) {
    return Script().Frames(count);
}

inline uint32_t PixelOf(const std::vector<uint32_t>& pixels, int x, int y) {
    return pixels[size_t(y) * DisplayWidth + size_t(x)];
}
