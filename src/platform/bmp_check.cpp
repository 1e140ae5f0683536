// Header rules of the Windows bitmap formats SDL decodes: the 12-byte core
// header and the 40- to 124-byte info headers, uncompressed, bit fields or
// run-length coded. Everything is read little-endian by hand.
#include "platform/bmp_check.h"

namespace {

constexpr size_t FileHeaderSize = 14;

constexpr uint32_t CompressionRgb = 0;
constexpr uint32_t CompressionRle8 = 1;
constexpr uint32_t CompressionRle4 = 2;
constexpr uint32_t CompressionBitFields = 3;

// Only these exact lengths pass, so a damaged length field is refused before any later offset is
// built on it.
constexpr uint32_t InfoHeaderSizes[] = {40, 52, 56, 108, 124};
constexpr uint32_t CoreHeaderSize = 12;

uint32_t Read16(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8;
}

// Each byte is widened before its shift: a plain uint8_t would become a signed int, and a top byte
// of 128 or more shifted by 24 would not fit it.
uint32_t Read32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

bool KnownInfoHeader(uint32_t size) {
    for (uint32_t known : InfoHeaderSizes) {
        if (size == known) {
            return true;
        }
    }
    return false;
}

bool KnownDepth(uint32_t depth) {
    return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

} // namespace

// Expects size readable bytes. The checks run in order, each relying on those before it, and the
// first failure is returned as a string literal the caller must not free.
const char* BmpHeaderProblem(const uint8_t* bytes, size_t size) {
    if (size > BmpFileLimit) {
        return "file too large";
    }
    // These 26 bytes cover every read up to the header size, and the whole core header.
    if (size < FileHeaderSize + CoreHeaderSize) {
        return "file too short for a bitmap header";
    }
    if (bytes[0] != 'B' || bytes[1] != 'M') {
        return "not a bitmap (no BM magic)";
    }
    const uint32_t pixelOffset = Read32(bytes + 10);
    const uint32_t headerSize = Read32(bytes + FileHeaderSize);
    const uint8_t* header = bytes + FileHeaderSize;

    int64_t width = 0, height = 0;
    uint32_t planes = 0, depth = 0, compression = CompressionRgb, colours = 0;
    size_t headersEnd = FileHeaderSize + headerSize;
    if (headerSize == CoreHeaderSize) {
        width = Read16(header + 4);
        height = Read16(header + 6);
        planes = Read16(header + 8);
        depth = Read16(header + 10);
        if (depth == 16 || depth == 32) {
            return "bit depth not allowed in a core header";
        }
    } else if (KnownInfoHeader(headerSize)) {
        if (size < headersEnd) {
            return "file too short for its info header";
        }
        // The cast restores the sign: a negative height marks a top-down image, while a negative
        // width fails the range check.
        width = int32_t(Read32(header + 4));
        height = int32_t(Read32(header + 8));
        planes = Read16(header + 12);
        depth = Read16(header + 14);
        compression = Read32(header + 16);
        colours = Read32(header + 32);
        if (headerSize == 40 && compression == CompressionBitFields) {
            headersEnd += 12; // the three colour masks follow the header
        }
    } else {
        return "unknown bitmap header size";
    }

    // In 64 bits even the lowest 32-bit height can be negated without overflow.
    const int64_t rows = height < 0 ? -height : height;
    if (width < 1 || width > BmpSideLimit || rows < 1 || rows > BmpSideLimit) {
        return "width or height out of range";
    }
    // Both sides may pass alone and still fail here: 16384 x 16384 is sixteen times the limit.
    if (width * rows > BmpPixelLimit) {
        return "too many pixels";
    }
    if (planes != 1) {
        return "plane count is not 1";
    }
    if (!KnownDepth(depth)) {
        return "bit depth not allowed";
    }
    // The depth test comes first, so the shift is at most 8, giving 256 colours.
    if (depth <= 8 && colours > (1u << depth)) {
        return "palette larger than the bit depth allows";
    }
    switch (compression) {
    case CompressionRgb:
        break;
    case CompressionRle8:
    case CompressionRle4:
        if (depth != (compression == CompressionRle8 ? 8u : 4u) || height < 0) {
            return "run-length coding with the wrong depth or a top-down image";
        }
        break;
    case CompressionBitFields:
        if (depth != 16 && depth != 32) {
            return "bit fields with a depth other than 16 or 32";
        }
        break;
    default:
        return "compression not allowed";
    }
    // Also keeps size - pixelOffset below from wrapping round, and leaves at least one byte of
    // pixel data.
    if (pixelOffset < headersEnd || pixelOffset >= size) {
        return "pixel data offset outside the file";
    }
    if (compression == CompressionRgb || compression == CompressionBitFields) {
        // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is 4,
        // so 16 bytes.
        const int64_t rowBytes = (width * depth + 31) / 32 * 4;
        if (rowBytes * rows > int64_t(size - pixelOffset)) {
            return "pixel data runs past the end of the file";
        }
    } else if (width * rows > RlePixelsPerByte * int64_t(size - pixelOffset)) {
        // A run of two bytes paints at most 255 pixels: a tiny file that
        // claims a huge picture is not one, and would cost its full size.
        return "run-length data too short for the picture it claims";
    }
    return nullptr;
}
