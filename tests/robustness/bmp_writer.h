// Windows bitmap files written field by field, so that a test can state any
// header, sound or lying, and the pixel data that follows it. Header-only and
// free of the test framework: the fuzzer's seed writer builds on it too.
//
// Contents: BmpFields, WriteBmp and PutLittleEndian; pixel rows packed for each depth; the
// run-length streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

constexpr uint32_t BiRgb = 0;
constexpr uint32_t BiRle8 = 1;
constexpr uint32_t BiRle4 = 2;
constexpr uint32_t BiBitFields = 3;
constexpr uint32_t BiJpeg = 4;
constexpr uint32_t BiPng = 5;
constexpr uint32_t BiAlphaBitFields = 6;

constexpr uint32_t CoreHeaderBytes = 12;
constexpr uint32_t InfoHeaderBytes = 40;
constexpr uint32_t V4HeaderBytes = 108;
constexpr uint32_t V5HeaderBytes = 124;

// Every field of the file header and the info header, as written.
struct BmpFields {
    uint32_t headerSize = InfoHeaderBytes;
    int32_t width = 0, height = 0; // a negative height: rows top-down
    uint16_t planes = 1;
    uint16_t depth = 24;
    uint32_t compression = BiRgb;
    uint32_t coloursUsed = 0;
    // Written after a 40-byte header when the compression is bit fields,
    // inside the header for the larger ones (with the alpha mask).
    uint32_t masks[4] = {0, 0, 0, 0};   // red, green, blue, alpha
    std::vector<uint32_t> palette = {}; // 0x00RRGGBB; three bytes each in a core header
    std::vector<uint8_t> pixels = {};
    std::optional<uint32_t> pixelOffset = {}; // default: right after the palette
    std::optional<uint32_t> fileSize = {};    // default: the true length
};

// The low count bytes of value at the offset, least significant first, the
// file grown with zeros to hold them: also how a test makes a field lie.
inline void PutLittleEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int count) {
    if (bytes.size() < at + size_t(count)) {
        bytes.resize(at + size_t(count), 0);
    }
    for (int i = 0; i < count; ++i) {
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
}

inline std::vector<uint8_t> WriteBmp(const BmpFields& f) {
    const size_t header = 14;
    // Room for the fields written below and no more: a header larger than
    // they fill is padded further on, a smaller one stays as short.
    std::vector<uint8_t> bytes(header + (f.headerSize == CoreHeaderBytes ? 12 : 36), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, header, f.headerSize, 4);
    if (f.headerSize == CoreHeaderBytes) {
        PutLittleEndian(bytes, header + 4, uint32_t(f.width), 2);
        PutLittleEndian(bytes, header + 6, uint32_t(f.height), 2);
        PutLittleEndian(bytes, header + 8, f.planes, 2);
        PutLittleEndian(bytes, header + 10, f.depth, 2);
    } else {
        // Any other size gets the 40-byte fields, then zeros to its length.
        PutLittleEndian(bytes, header + 4, uint32_t(f.width), 4);
        PutLittleEndian(bytes, header + 8, uint32_t(f.height), 4);
        PutLittleEndian(bytes, header + 12, f.planes, 2);
        PutLittleEndian(bytes, header + 14, f.depth, 2);
        PutLittleEndian(bytes, header + 16, f.compression, 4);
        PutLittleEndian(bytes, header + 20, uint32_t(f.pixels.size()), 4);
        PutLittleEndian(bytes, header + 24, 2835, 4); // 72 dots an inch
        PutLittleEndian(bytes, header + 28, 2835, 4);
        PutLittleEndian(bytes, header + 32, f.coloursUsed, 4);
        if (f.headerSize < 0x10000 && bytes.size() < header + f.headerSize) {
            bytes.resize(header + f.headerSize, 0);
        }
        if (f.headerSize >= 52 && f.headerSize < 0x10000) {
            const int masks = f.headerSize >= 56 ? 4 : 3;
            for (int i = 0; i < masks; ++i) {
                PutLittleEndian(bytes, header + 40 + size_t(i) * 4, f.masks[i], 4);
            }
            if (f.headerSize >= V4HeaderBytes) {
                PutLittleEndian(bytes, header + 56, 0x73524742, 4); // 'sRGB'
            }
        }
    }
    if (f.headerSize == InfoHeaderBytes &&
        (f.compression == BiBitFields || f.compression == BiAlphaBitFields)) {
        const int masks = f.compression == BiAlphaBitFields ? 4 : 3;
        for (int i = 0; i < masks; ++i) {
            PutLittleEndian(bytes, bytes.size(), f.masks[i], 4);
        }
    }
    for (uint32_t rgb : f.palette) {
        PutLittleEndian(bytes, bytes.size(), rgb, f.headerSize == CoreHeaderBytes ? 3 : 4);
    }
    const uint32_t offset = f.pixelOffset.value_or(uint32_t(bytes.size()));
    if (bytes.size() < offset && offset < (1u << 20)) {
        bytes.resize(offset, 0);
    }
    bytes.insert(bytes.end(), f.pixels.begin(), f.pixels.end());
    PutLittleEndian(bytes, 10, offset, 4);
    PutLittleEndian(bytes, 2, f.fileSize.value_or(uint32_t(bytes.size())), 4);
    return bytes;
}

// Rows of palette indices, each row padded to four bytes, bottom row first;
// indices packed from the high bits of a byte down.
inline std::vector<uint8_t> IndexRows(int width, int height, int depth,
                                      const std::function<int(int, int)>& indexAt) {
    const size_t rowBytes = (size_t(width) * size_t(depth) + 31) / 32 * 4;
    std::vector<uint8_t> rows(rowBytes * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rows.data() + size_t(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const size_t bit = size_t(x) * size_t(depth);
            const int shift = 8 - depth - int(bit % 8);
            row[bit / 8] |= uint8_t((indexAt(x, y) & ((1 << depth) - 1)) << shift);
        }
    }
    return rows;
}

// Rows of 16-, 24- or 32-bit pixels; pack turns 0xRRGGBB into the pixel.
inline std::vector<uint8_t> DirectRows(int width, int height, int depth,
                                       const std::function<uint32_t(int, int)>& colourAt,
                                       const std::function<uint32_t(uint32_t)>& pack) {
    const size_t bytesPerPixel = size_t(depth) / 8;
    const size_t rowBytes = (size_t(width) * bytesPerPixel + 3) / 4 * 4;
    std::vector<uint8_t> rows(rowBytes * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = rows.data() + size_t(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = pack(colourAt(x, y));
            for (size_t i = 0; i < bytesPerPixel; ++i) {
                row[size_t(x) * bytesPerPixel + i] = uint8_t(pixel >> (8 * i));
            }
        }
    }
    return rows;
}

// 0xRRGGBB as a 24- or 32-bit pixel, whose bytes run blue, green, red; and
// packed as 5-5-5 and 5-6-5 pixels.
inline uint32_t PackBgr(uint32_t rgb) {
    return rgb;
}
inline uint32_t Pack555(uint32_t rgb) {
    return ((rgb >> 19) & 0x1F) << 10 | ((rgb >> 11) & 0x1F) << 5 | ((rgb >> 3) & 0x1F);
}
inline uint32_t Pack565(uint32_t rgb) {
    return ((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F);
}

// One run-length coded row: runs of (count, index), as many as given.
struct Run {
    int count;
    int index;
};

// A run-length stream (8 or 4 bits a pixel): each row's runs, bottom row
// first, each row ended by end-of-line, the whole by end-of-bitmap.
inline std::vector<uint8_t> RleStream(const std::vector<std::vector<Run>>& rowsBottomUp, int depth,
                                      bool endOfBitmap = true) {
    std::vector<uint8_t> stream;
    for (const auto& row : rowsBottomUp) {
        for (const Run& run : row) {
            stream.push_back(uint8_t(run.count));
            stream.push_back(depth == 8 ? uint8_t(run.index)
                                        : uint8_t((run.index & 15) << 4 | (run.index & 15)));
        }
        stream.push_back(0);
        stream.push_back(0);
    }
    if (endOfBitmap) {
        stream.push_back(0);
        stream.push_back(1);
    }
    return stream;
}
