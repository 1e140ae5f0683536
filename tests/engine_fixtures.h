// Helpers for the engine's tests: bitmap files written by hand into a
// temporary folder that the test works in, and a script long enough for any
// test that only presents frames.
#pragma once

#include "platform/engine.h"
#include "platform/headless.h"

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
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = uint32_t(rowBytes * height);
    std::vector<uint8_t> bytes(54 + pixelBytes, 0);
    auto put16 = [&](size_t at, uint32_t value) {
        bytes[at] = uint8_t(value);
        bytes[at + 1] = uint8_t(value >> 8);
    };
    auto put32 = [&](size_t at, uint32_t value) {
        put16(at, value & 0xFFFF);
        put16(at + 2, value >> 16);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, uint32_t(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, pixelBytes);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bytes.data() + 54 + size_t(height - 1 - y) * size_t(rowBytes);
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = colourAt(x, y);
            row[x * 3 + 0] = uint8_t(rgb);
            row[x * 3 + 1] = uint8_t(rgb >> 8);
            row[x * 3 + 2] = uint8_t(rgb >> 16);
        }
    }
    return bytes;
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
