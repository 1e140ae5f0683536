// The bitmap header check on its own: what it lets through to SDL's decoder
// and what it stops, byte by byte.
#include "engine_fixtures.h"
#include "platform/bmp_check.h"

#include <optional>

namespace {

// The defaults describe a sound 4 x 4 picture of 24 bits, so each case names just the fields in
// which it differs.
struct Header {
    uint32_t fileSize = 0; // 0: the length of the bytes
    // 14 bytes of file header and 40 of info header.
    uint32_t offset = 54;
    uint32_t headerSize = 40;
    int32_t width = 4, height = 4;
    uint16_t planes = 1, depth = 24;
    uint32_t compression = 0;
    uint32_t colours = 0;
    // A row of 4 pixels at 3 bytes is 12 bytes, already the multiple of four that bitmap rows are
    // padded to.
    size_t pixelBytes = 4 * 12; // four rows of 12 bytes
};

std::vector<uint8_t> Bytes(const Header& h) {
    // No palette or masks are passed on; cases that need room for them move the pixel offset
    // instead. A file size of 0 is handed over as no value, so a size field of 0 cannot be asked
    // for here.
    return WriteBmp({.headerSize = h.headerSize,
                     .width = h.width,
                     .height = h.height,
                     .planes = h.planes,
                     .depth = h.depth,
                     .compression = h.compression,
                     .coloursUsed = h.colours,
                     .pixels = std::vector<uint8_t>(h.pixelBytes, 0),
                     .pixelOffset = h.offset,
                     .fileSize = h.fileSize != 0 ? std::optional(h.fileSize) : std::nullopt});
}

bool Accepted(const Header& h) {
    const auto bytes = Bytes(h);
    // The check returns null when it finds no problem, and otherwise something that describes it.
    return BmpHeaderProblem(bytes.data(), bytes.size()) == nullptr;
}

TEST(BmpHeaderCheck, AcceptsTheFormatsSdlDecodes) {
    // Offsets add what lies between header and pixels: 12 bytes of masks give 66, and 256 palette
    // entries of 4 bytes give 54 + 1024. Rows are padded to four bytes, so 4 pixels of 1 bit still
    // take 4 bytes, 16 for the picture. The wrong size field passes because the real length
    // counts.
    const struct {
        const char* what;
        Header header;
    } sound[] = {
        {"24-bit", {}},
        {"24-bit top-down", {.height = -4}},
        {"32-bit", {.depth = 32, .pixelBytes = 64}},
        {"32-bit bit fields", {.offset = 66, .depth = 32, .compression = 3, .pixelBytes = 64}},
        {"16-bit", {.depth = 16, .pixelBytes = 32}},
        {"8-bit with a palette",
         {.offset = 54 + 1024, .depth = 8, .colours = 256, .pixelBytes = 16}},
        {"4-bit", {.offset = 54 + 64, .depth = 4, .pixelBytes = 16}},
        {"1-bit", {.offset = 54 + 8, .depth = 1, .pixelBytes = 16}},
        {"8-bit run-length", {.offset = 54 + 1024, .depth = 8, .compression = 1, .pixelBytes = 4}},
        {"core header", {.offset = 26, .headerSize = 12}},
        {"V5 header", {.offset = 138, .headerSize = 124}},
        {"wrong size field", {.fileSize = 3}},
        {"largest side", {.width = 16384, .height = 1, .pixelBytes = 16384 * 3}},
    };
    for (const auto& row : sound) {
        EXPECT_TRUE(Accepted(row.header)) << row.what;
    }
}

TEST(BmpHeaderCheck, RejectsHeadersThatLie) {
    // Several rows sit just past a bound: 47 bytes where the rows need 48, 257 colours where 8
    // bits allow 256, an offset of 60 that leaves 6 of the 12 mask bytes. The 8192 x 8192 picture
    // has all its rows (1024 bytes * 8192 is 8 MiB) and sides within the limit, so its area is
    // what is refused. Four run-length bytes hold two pairs of at most 255 pixels each, far fewer
    // than 1024 x 1024.
    const struct {
        const char* what;
        Header header;
    } bad[] = {
        {"zero width", {.width = 0}},
        {"negative width", {.width = -4}},
        {"zero height", {.height = 0}},
        {"side past the limit", {.width = 16385, .height = 1, .pixelBytes = 16385 * 3}},
        {"too many pixels", {.width = 8192, .height = 8192, .depth = 1, .pixelBytes = 8 << 20}},
        {"three planes", {.planes = 3}},
        {"depth 2", {.depth = 2}},
        {"depth 48", {.depth = 48}},
        {"32-bit in a core header", {.offset = 26, .headerSize = 12, .depth = 32}},
        {"bit fields on 24 bits", {.compression = 3}},
        {"run-length top-down", {.height = -4, .depth = 8, .compression = 1}},
        {"run-length 4 on 8 bits", {.depth = 8, .compression = 2}},
        {"JPEG inside", {.compression = 4}},
        {"header size 64", {.offset = 78, .headerSize = 64}},
        {"header size 0", {.headerSize = 0}},
        {"palette larger than 8 bits allow", {.offset = 54 + 1024, .depth = 8, .colours = 257}},
        {"offset at the end", {.offset = 54, .pixelBytes = 0}},
        {"offset inside the header", {.offset = 40}},
        {"bit-field masks cut off",
         {.offset = 60, .depth = 32, .compression = 3, .pixelBytes = 64}},
        {"rows past the end", {.pixelBytes = 47}},
        {"run-length of 4 bytes claims 1024 x 1024",
         {.offset = 54 + 1024,
          .width = 1024,
          .height = 1024,
          .depth = 8,
          .compression = 1,
          .pixelBytes = 4}},
    };
    for (const auto& row : bad) {
        EXPECT_FALSE(Accepted(row.header)) << row.what;
    }
}

TEST(BmpHeaderCheck, RejectsShortWrongAndHugeFiles) {
    const auto sound = Bytes({});
    // 13 is one byte short of the file header, 25 one short of the smallest file with a core
    // header (14 + 12), and 53 one short of the full 54.
    for (size_t length : {size_t(0), size_t(1), size_t(13), size_t(25), size_t(30), size_t(53)}) {
        EXPECT_NE(BmpHeaderProblem(sound.data(), length), nullptr) << length;
    }
    // Changed in a copy, because the last check needs the sound bytes again.
    auto wrongMagic = sound;
    wrongMagic[1] = 'A';
    EXPECT_NE(BmpHeaderProblem(wrongMagic.data(), wrongMagic.size()), nullptr);
    // Only the length is looked at before the magic: no need for 64 MiB.
    EXPECT_NE(BmpHeaderProblem(sound.data(), BmpFileLimit + 1), nullptr);
}

} // namespace
