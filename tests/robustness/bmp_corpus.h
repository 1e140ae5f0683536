// The bad-picture corpus: sound 20 x 20 pictures in every depth and coding
// a bitmap may use, and damaged files derived from them (cut short, wrong
// magic, lying sizes, depths, codings and offsets, run-length streams that
// run past the picture, palettes longer than the file). Each file says what
// the engine is to make of it.
//
// Every sound picture shows the same four quadrants, so a decoder that reads
// rows upside down, mirrors them or packs bits the wrong way round is seen:
// top-left and bottom-right CorpusColourA, the other two CorpusColourB.
#pragma once

#include "robustness/bmp_writer.h"

#include <climits>
#include <string>
#include <tuple>

// An even side cuts the picture into exact halves of 10. It also makes a 24-bit row 60 bytes,
// already a multiple of four, while 1-bit and 4-bit rows (3 and 10 bytes) need padding to 4 and
// 12.
constexpr int CorpusSide = 20;
// Written as 0xRRGGBB. Exchanging red and blue turns either colour into the other, so a decoder
// that mixes up the byte order shows the quadrants swapped.
constexpr uint32_t CorpusColourA = 0x00FFFF;
constexpr uint32_t CorpusColourB = 0xFFFF00;
// Black differs from both quadrant colours, so an index misread as 2 or more shows up at once in a
// full palette.
constexpr uint32_t CorpusOther = 0x000000; // palette entries no pixel uses

enum class Outcome {
    Loads, // a picture of width x height with the four quadrants
    Empty, // the image number stays empty
    Either // a damaged file a decoder may clip or refuse; never a crash
};

// One file of the corpus, held in memory, with the verdict a test checks it against.
struct CorpusFile {
    std::string name;
    std::vector<uint8_t> bytes;
    Outcome outcome;
    // The size to expect when the outcome is Loads. The braced initialisers below stop at outcome,
    // so a new field placed before these two must be given a value there as well.
    int width = CorpusSide, height = CorpusSide;
};

// The halves are compared with each other: (3, 4) is left and top, true == true, so colour A; (15,
// 4) is right and top, false == true, so B. y counts down from the top row. A picture of another
// size must pass its own width and height.
inline uint32_t QuadrantColour(int x, int y, int width = CorpusSide, int height = CorpusSide) {
    return (x < width / 2) == (y < height / 2) ? CorpusColourA : CorpusColourB;
}
// The numbers follow the order in Palette: entry 0 is colour A and entry 1 colour B. Works for the
// 20 x 20 size only.
inline int QuadrantIndex(int x, int y) {
    return QuadrantColour(x, y) == CorpusColourA ? 0 : 1;
}

// Channel by channel within 2: 16-bit pictures widen 5 and 6 bits to 8 a
// channel, and not every decoder rounds the same way.
inline bool NearColour(uint32_t a, uint32_t b) {
    // All four bytes are compared, the top one included, so a colour with 0xFF in its alpha byte
    // is not near the same colour with 0 there.
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (difference < -2 || difference > 2) {
            return false;
        }
    }
    return true;
}

namespace corpus_detail {

// The other fields keep the defaults of BmpFields: a 40-byte header, one plane, no compression.
// Palette and pixels are empty until the caller fills them.
inline BmpFields Base(uint16_t depth) {
    BmpFields f;
    f.width = CorpusSide;
    f.height = CorpusSide;
    f.depth = depth;
    return f;
}

// Needs at least two entries, as the first two are written without a check.
inline std::vector<uint32_t> Palette(size_t entries) {
    std::vector<uint32_t> palette(entries, CorpusOther);
    palette[0] = CorpusColourA;
    palette[1] = CorpusColourB;
    return palette;
}

// The quadrants as run-length rows, bottom row first.
inline std::vector<std::vector<Run>> QuadrantRuns() {
    std::vector<std::vector<Run>> rows;
    for (int y = CorpusSide - 1; y >= 0; --y) {
        // At y = 19 the left half is colour B, index 1, so the first row of the stream is 10
        // pixels of index 1 and then 10 of index 0.
        const int left = QuadrantIndex(0, y);
        rows.push_back({{CorpusSide / 2, left}, {CorpusSide / 2, 1 - left}});
    }
    return rows;
}

// Any depth but 8 is coded as 4 bits. coloursUsed stays 0, which stands for the full palette of
// 256 or 16 entries that is written here.
inline BmpFields Rle(int depth) {
    BmpFields f = Base(uint16_t(depth));
    f.compression = depth == 8 ? BiRle8 : BiRle4;
    f.palette = Palette(depth == 8 ? 256 : 16);
    f.pixels = RleStream(QuadrantRuns(), depth);
    return f;
}

// bytes is taken by value, so the caller's own vector stays as it was.
inline std::vector<uint8_t> Appended(std::vector<uint8_t> bytes, const std::vector<uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

} // namespace corpus_detail

// The sound 24-bit picture that the damaged files start from.
inline BmpFields Sound24() {
    // Comes to 1254 bytes: 14 of file header, 40 of info header and 20 rows of 60. The damaged
    // cases below count on these numbers.
    BmpFields f = corpus_detail::Base(24);
    f.pixels = DirectRows(
        CorpusSide, CorpusSide, 24, [](int x, int y) { return QuadrantColour(x, y); }, PackBgr);
    return f;
}

// Sound pictures in every depth and coding that the engine decodes, and the
// sound ones that it leaves alone (2 bits a pixel, JPEG or PNG inside).
inline std::vector<CorpusFile> SoundPictures() {
    using namespace corpus_detail;
    std::vector<CorpusFile> files;
    // The file is written out at once, so f may be changed or dropped after the call.
    auto add = [&](std::string name, const BmpFields& f, Outcome outcome = Outcome::Loads) {
        files.push_back({std::move(name), WriteBmp(f), outcome});
    };
    // The lambda is needed because default arguments are lost when a function is passed as a
    // value: QuadrantColour itself would have to be called with four arguments.
    const auto quadrants = [](int x, int y) { return QuadrantColour(x, y); };

    add("24-bit", Sound24());
    {
        BmpFields f = Sound24();
        f.height = -CorpusSide;
        // DirectRows puts y = 19 into the first row of the file. Asking for the colour at 19 - y
        // makes that the top row of the picture, which is what a negative height promises.
        f.pixels = DirectRows(
            CorpusSide, CorpusSide, 24,
            [](int x, int y) { return QuadrantColour(x, CorpusSide - 1 - y); }, PackBgr);
        add("24-bit top-down", f);
    }
    {
        BmpFields f = Base(32);
        f.pixels = DirectRows(CorpusSide, CorpusSide, 32, quadrants, PackBgr);
        add("32-bit", f);
    }
    {
        BmpFields f = Base(32);
        f.compression = BiBitFields;
        // The masks describe the layout PackBgr produces. With a 40-byte header they follow it as
        // 12 extra bytes, so the pixels start at 66 and not at 54.
        f.masks[0] = 0x00FF0000, f.masks[1] = 0x0000FF00, f.masks[2] = 0x000000FF;
        f.pixels = DirectRows(CorpusSide, CorpusSide, 32, quadrants, PackBgr);
        add("32-bit bit fields", f);
    }
    {
        BmpFields f = Base(16);
        // Colour A becomes 0x03FF and colour B 0x7FE0; the top bit of each pixel is unused.
        f.pixels = DirectRows(CorpusSide, CorpusSide, 16, quadrants, Pack555);
        add("16-bit 5-5-5", f);
    }
    {
        BmpFields f = Base(16);
        f.compression = BiBitFields;
        // Green has six bits here, so colour A is 0x07FF and colour B 0xFFE0. Read as 5-5-5 they
        // would give other colours.
        f.masks[0] = 0xF800, f.masks[1] = 0x07E0, f.masks[2] = 0x001F;
        f.pixels = DirectRows(CorpusSide, CorpusSide, 16, quadrants, Pack565);
        add("16-bit 5-6-5 bit fields", f);
    }
    for (const auto& [name, depth, entries] :
         {std::tuple{"8-bit full palette", 8, 256}, std::tuple{"8-bit two colours", 8, 2},
          std::tuple{"4-bit", 4, 16}, std::tuple{"1-bit", 1, 2}}) {
        BmpFields f = Base(uint16_t(depth));
        f.palette = Palette(size_t(entries));
        // A count of 0 means as many colours as the depth allows. Only the 8-bit picture with two
        // colours states its count; there the pixels follow 8 bytes of palette in place of 1024.
        f.coloursUsed = entries == (1 << depth) ? 0 : uint32_t(entries);
        f.pixels = IndexRows(CorpusSide, CorpusSide, depth, QuadrantIndex);
        add(name, f);
    }
    add("8-bit run-length", Rle(8));
    add("4-bit run-length", Rle(4));
    {
        BmpFields f = Sound24();
        // WriteBmp then writes 16-bit width and height and leaves out compression and colour
        // count, so the pixels start at 26.
        f.headerSize = CoreHeaderBytes;
        add("core header 24-bit", f);
    }
    {
        BmpFields f = Base(8);
        f.headerSize = CoreHeaderBytes;
        // A core header has no field for the number of colours, so the palette has to be complete:
        // 256 entries of three bytes, 768 in all.
        f.palette = Palette(256);
        f.pixels = IndexRows(CorpusSide, CorpusSide, 8, QuadrantIndex);
        add("core header 8-bit", f);
    }
    // In these headers the masks lie inside the header and nothing stands between it and the
    // pixels. The 52-byte one has room for red, green and blue only, so masks[3] is not written
    // there.
    for (uint32_t size : {52u, 56u, V4HeaderBytes, V5HeaderBytes}) {
        BmpFields f = Base(32);
        f.headerSize = size;
        f.compression = BiBitFields;
        f.masks[0] = 0x00FF0000, f.masks[1] = 0x0000FF00, f.masks[2] = 0x000000FF;
        f.masks[3] = 0xFF000000;
        // Alpha is set to 0xFF in each pixel, so a decoder that honours the alpha mask gets an
        // opaque picture.
        f.pixels = DirectRows(CorpusSide, CorpusSide, 32, quadrants,
                              [](uint32_t rgb) { return rgb | 0xFF000000u; });
        add(std::to_string(size) + "-byte header 32-bit bit fields", f);
    }
    {
        BmpFields f = Sound24();
        // The header has room for masks, but they stay zero and the compression is not bit fields,
        // so the masks have no say in how the pixels are read.
        f.headerSize = V5HeaderBytes;
        add("124-byte header 24-bit", f);
    }
    {
        BmpFields f = Sound24();
        // WriteBmp fills bytes 54 to 153 with zeros. A decoder that takes the pixels from right
        // behind the headers reads these and misses the quadrants.
        f.pixelOffset = 54 + 100; // a gap between the headers and the pixels
        add("pixel data after a gap", f);
    }
    {
        BmpFields f = Sound24();
        // The picture still has to load, so the size field may not decide whether a file is sound.
        f.fileSize = 7;
        add("file size field that lies", f);
    }
    {
        BmpFields f = Base(2);
        f.palette = Palette(4);
        f.pixels = IndexRows(CorpusSide, CorpusSide, 2, QuadrantIndex);
        add("2-bit (not decoded here)", f, Outcome::Empty);
    }
    {
        BmpFields f = Base(24);
        f.compression = BiJpeg;
        // Just 22 bytes, where raw 24-bit rows would take 1200.
        f.pixels = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F',  0,
                    1,    1,    0,    0,    1, 0,  1,   0,   0,   0xFF, 0xD9};
        add("JPEG inside", f, Outcome::Empty);
    }
    {
        BmpFields f = Base(24);
        f.compression = BiPng;
        f.pixels = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                    'R',  0,   0,   0,   20,   0,    0,    0,    20, 8, 2, 0,  0,   0};
        add("PNG inside", f, Outcome::Empty);
    }
    return files;
}

// Damaged files: each names its fault and the outcome.
inline std::vector<CorpusFile> DamagedPictures() {
    using namespace corpus_detail;
    std::vector<CorpusFile> files;
    // Here the default outcome is Empty, where SoundPictures has Loads; a case that a decoder may
    // also clip has to say Either.
    auto add = [&](std::string name, std::vector<uint8_t> bytes, Outcome outcome = Outcome::Empty) {
        files.push_back({std::move(name), std::move(bytes), outcome});
    };
    auto addFields = [&](std::string name, const BmpFields& f, Outcome outcome = Outcome::Empty) {
        add(std::move(name), WriteBmp(f), outcome);
    };
    const std::vector<uint8_t> sound = WriteBmp(Sound24());

    // Cut short: in the file header, the info header, the pixels, the last byte.
    for (size_t length :
         {size_t(0), size_t(1), size_t(2), size_t(10), size_t(14), size_t(18), size_t(26),
          size_t(40), size_t(53), size_t(54), size_t(55), sound.size() / 2, sound.size() - 1}) {
        // The cut is made after writing, so the header still promises 1254 bytes and pixels at 54.
        // Length 14 ends after the file header, 54 after both headers with no pixel left, and 1253
        // lacks one byte of the last row; even that one is refused.
        add("cut to " + std::to_string(length) + " bytes",
            std::vector<uint8_t>(sound.begin(), sound.begin() + std::ptrdiff_t(length)));
    }
    {
        const auto full = WriteBmp(corpus_detail::Rle(8));
        // The palette fills bytes 54 to 1077, so 100 bytes of it hold 25 of the 256 entries.
        add("8-bit cut in its palette",
            std::vector<uint8_t>(full.begin(), full.begin() + 54 + 100));
        // The stream is 122 bytes: six for each of 20 rows and two for end-of-bitmap. The 92 that
        // remain cover 15 whole rows and the first run of the next.
        add("run-length cut in its stream", std::vector<uint8_t>(full.begin(), full.end() - 30),
            Outcome::Either);
    }

    // Not a bitmap at all, or the wrong magic.
    for (const auto& [name, first, second] :
         {std::tuple{"magic MB", 'M', 'B'}, std::tuple{"magic BA", 'B', 'A'},
          std::tuple{"magic bm", 'b', 'm'}, std::tuple{"magic zero", '\0', '\0'}}) {
        auto bytes = sound;
        bytes[0] = uint8_t(first);
        bytes[1] = uint8_t(second);
        add(name, bytes);
    }
    // Same length as the sound file, so the contents and not the size are what is wrong.
    add("all zeros", std::vector<uint8_t>(sound.size(), 0));
    add("all ones", std::vector<uint8_t>(sound.size(), 0xFF));
    add("a text file", {'h', 'e', 'l', 'l', 'o', '\n'});
    add("a PNG file",
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0,
         0,    0,   20,  0,   0,    0,    20,   8,    2, 0, 0, 0,  0,   0,   0,   0});

    // Widths and heights: zero, negative, absurd.
    for (const auto& [name, width, height] : {
             // INT_MIN cannot be negated in an int, and INT_MAX times three bytes a pixel
             // overflows 32 bits. The last two claims both come to 16,777,216 pixels, about 50
             // million bytes at 24 bits.
             std::tuple{"width 0", 0, CorpusSide},
             std::tuple{"width -1", -1, CorpusSide},
             std::tuple{"width -20", -CorpusSide, CorpusSide},
             std::tuple{"width INT_MIN", INT_MIN, CorpusSide},
             std::tuple{"width 16385", 16385, CorpusSide},
             std::tuple{"width 100000", 100000, CorpusSide},
             std::tuple{"width INT_MAX", INT_MAX, CorpusSide},
             std::tuple{"height 0", CorpusSide, 0},
             std::tuple{"height INT_MIN", CorpusSide, INT_MIN},
             std::tuple{"height -16385", CorpusSide, -16385},
             std::tuple{"height 16385", CorpusSide, 16385},
             std::tuple{"height INT_MAX", CorpusSide, INT_MAX},
             std::tuple{"claims 16384 x 16384", 16384, 16384},
             std::tuple{"claims 4096 x 4096", 4096, 4096},
             std::tuple{"claims 16384 x 1024", 16384, 1024},
         }) {
        // The pixels stay those of the 20 x 20 picture, so a large claim is also a claim to data
        // that is not in the file.
        BmpFields f = Sound24();
        f.width = width;
        f.height = height;
        addFields(name, f);
    }
    {
        BmpFields f = Base(1);
        f.width = f.height = 16384;
        f.palette = Palette(2);
        // A row of 16384 pixels takes 2048 bytes at 1 bit, so this is half a row out of 16384.
        f.pixels.assign(1024, 0);
        addFields("1-bit claims 16384 x 16384", f);
    }
    {
        BmpFields f = Rle(8);
        f.width = f.height = 16384;
        // Only an end-of-bitmap code. A run-length stream may be short for any picture size, so
        // its length cannot expose the claim; the dimensions must. TinyRunLengthGiant uses the
        // same stream with a sixteenth of the pixels.
        f.pixels = {0, 1};
        addFields("run-length claims 16384 x 16384", f);
    }
    {
        BmpFields f = Sound24();
        f.headerSize = CoreHeaderBytes;
        // The core header stores its width in a 16-bit field of its own, apart from the 32-bit one
        // tested above.
        f.width = 0;
        addFields("core header width 0", f);
    }

    // Planes and depths.
    for (uint16_t planes : {uint16_t(0), uint16_t(2), uint16_t(0xFFFF)}) {
        BmpFields f = Sound24();
        f.planes = planes;
        addFields("planes " + std::to_string(planes), f);
    }
    for (uint16_t depth : {0, 3, 5, 7, 9, 12, 15, 18, 31, 48, 64, 0xFFFF}) {
        // The pixels remain 1200 bytes of 24-bit rows; depth alone changes.
        BmpFields f = Sound24();
        f.depth = depth;
        addFields("depth " + std::to_string(depth), f);
    }
    for (uint16_t depth : {16, 32}) {
        BmpFields f = Sound24();
        f.headerSize = CoreHeaderBytes;
        // Both depths load with a 40-byte header. At 16 bits the rows need 800 of the 1200 bytes
        // present, so that file is not refused for want of pixels.
        f.depth = depth;
        addFields("core header depth " + std::to_string(depth), f);
    }

    // Codings that the depth does not allow, and unknown ones.
    for (const auto& [name, depth, compression] : {
             // The u suffixes matter: every tuple in the braced list must have the same type, or
             // the list cannot be deduced.
             std::tuple{"run-length 8 on 24 bits", 24, BiRle8},
             std::tuple{"run-length 8 on 4 bits", 4, BiRle8},
             std::tuple{"run-length 4 on 8 bits", 8, BiRle4},
             std::tuple{"run-length 4 on 24 bits", 24, BiRle4},
             std::tuple{"bit fields on 24 bits", 24, BiBitFields},
             std::tuple{"bit fields on 8 bits", 8, BiBitFields},
             std::tuple{"JPEG on 24 bits", 24, BiJpeg},
             std::tuple{"PNG on 24 bits", 24, BiPng},
             std::tuple{"alpha bit fields on 32 bits", 32, BiAlphaBitFields},
             std::tuple{"compression 7", 24, 7u},
             std::tuple{"compression 11 (CMYK)", 24, 11u},
             std::tuple{"compression 13 (CMYK run-length 4)", 24, 13u},
             std::tuple{"compression 0x80000000", 24, 0x80000000u},
             std::tuple{"compression 0xFFFFFFFF", 24, 0xFFFFFFFFu},
         }) {
        BmpFields f = Sound24();
        f.depth = uint16_t(depth);
        f.compression = compression;
        // Set for every case, but WriteBmp puts them in the file only for the bit-field codings,
        // the fourth only for the alpha one.
        f.masks[0] = 0x00FF0000, f.masks[1] = 0x0000FF00, f.masks[2] = 0x000000FF;
        f.masks[3] = 0xFF000000;
        // A full palette for the indexed depths, so that a missing one is not a second fault
        // beside the coding.
        f.palette = depth <= 8 ? Palette(size_t(1) << depth) : std::vector<uint32_t>{};
        addFields(name, f);
    }
    {
        BmpFields f = Rle(8);
        // The stream itself is sound; the negative height is the only fault.
        f.height = -CorpusSide;
        addFields("run-length top-down", f);
    }
    for (const auto& [name, r, g, b] : {
             // Zero masks leave a channel without bits, and masks of all ones make it 32 bits
             // wide, where a shift by the width is undefined for a 32-bit value. Red and green
             // overlap in bits 8 to 15 in the second case and have gaps in the third.
             std::tuple{"bit fields all zero", 0u, 0u, 0u},
             std::tuple{"bit fields overlapping", 0x00FFFF00u, 0x0000FFFFu, 0x00FF00FFu},
             std::tuple{"bit fields not contiguous", 0x00F0F0F0u, 0x000F0F0Fu, 0xFF000000u},
             std::tuple{"bit fields all ones", 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
         }) {
        BmpFields f = Base(32);
        f.compression = BiBitFields;
        f.masks[0] = r, f.masks[1] = g, f.masks[2] = b;
        f.pixels = DirectRows(
            CorpusSide, CorpusSide, 32, [](int x, int y) { return QuadrantColour(x, y); }, PackBgr);
        addFields(name, f, Outcome::Either);
    }

    // Header sizes that are none of the known ones.
    for (uint32_t size : {0u, 11u, 13u, 39u, 41u, 64u, 100u, 125u, 0x80000000u, 0xFFFFFFFFu}) {
        // Most sizes sit next to a known one: 11 and 13 around 12, 39 and 41 around 40, 125 after
        // 124. WriteBmp pads the header only below 0x10000, so the two huge sizes still give a
        // small file.
        BmpFields f = Sound24();
        f.headerSize = size;
        addFields("header size " + std::to_string(size), f);
    }

    // Pixel offsets outside the file, inside the headers, too late for the rows.
    for (const auto& [name, offset] : {
             // The casts give every tuple the same type, since size() returns size_t. The last
             // offset leaves 100 bytes, one row of 60 and part of another.
             std::tuple{"offset 0", uint32_t(0)},
             std::tuple{"offset 13", uint32_t(13)},
             std::tuple{"offset inside the info header", uint32_t(40)},
             std::tuple{"offset at the end", uint32_t(sound.size())},
             std::tuple{"offset one past the end", uint32_t(sound.size() + 1)},
             std::tuple{"offset 0x80000000", 0x80000000u},
             std::tuple{"offset 0xFFFFFFFF", 0xFFFFFFFFu},
             std::tuple{"offset leaves too few rows", uint32_t(sound.size() - 100)},
         }) {
        auto bytes = sound;
        // The field is overwritten in the finished file. Setting pixelOffset would not do:
        // WriteBmp pads up to a moderate offset and would move the pixels there, making it true.
        PutLittleEndian(bytes, 10, offset, 4);
        add(name, bytes);
    }
    {
        BmpFields f = Rle(8);
        // Above the 1 MiB limit up to which WriteBmp pads, so the stream stays behind the palette
        // and only the field points away.
        f.pixelOffset = 0xFFFFFF00u;
        addFields("run-length offset past the end", f);
    }

    // Run-length streams that run past the picture: a decoder clips them.
    for (int depth : {8, 4}) {
        const std::string bits = std::to_string(depth) + "-bit ";
        // Keeps the headers and palette of the sound run-length picture and exchanges its stream
        // alone.
        const auto withStream = [&](std::vector<uint8_t> stream) {
            BmpFields f = Rle(depth);
            f.pixels = std::move(stream);
            return f;
        };
        // 765 pixels in a single row of 20.
        addFields(bits + "run past the row's end",
                  withStream(RleStream({{{255, 0}, {255, 1}, {255, 0}}}, depth)), Outcome::Either);
        // 200 rows, each filled by one run, for a picture of 20.
        std::vector<std::vector<Run>> tooMany(200, {{CorpusSide, 1}});
        addFields(bits + "more rows than the height", withStream(RleStream(tooMany, depth)),
                  Outcome::Either);
        // The code 0, 2 moves the position right and up by the next two bytes. The first move is
        // 255 each way, far outside 20 x 20, and a run of 5 is drawn from there; then follow
        // another 255 to the right and another run.
        addFields(bits + "delta past the corner",
                  withStream({0, 2, 255, 255, 5, 1, 0, 2, 255, 0, 5, 1, 0, 0, 0, 1}),
                  Outcome::Either);
        // The pair 0, 200 announces 200 literal pixels. At 8 bits they use up all 200 bytes; at 4
        // bits they take 100, and the rest reads as runs of 17 pixels (0x11).
        addFields(bits + "absolute run past the row",
                  withStream(Appended({0, 200}, std::vector<uint8_t>(200, 0x11))), Outcome::Either);
        // Promises 250 literal pixels with four bytes left in the file.
        addFields(bits + "absolute run past the file", withStream({0, 250, 1, 1, 1, 1}),
                  Outcome::Either);
        // The quadrants are complete; only the closing 0, 1 is absent.
        addFields(bits + "no end of bitmap", withStream(RleStream(QuadrantRuns(), depth, false)),
                  Outcome::Either);
        // A hundred zeros are 50 end-of-line codes, which leave the position 30 rows beyond the
        // picture's height before a run of 20 is drawn.
        addFields(bits + "end of line past the top",
                  withStream(Appended(std::vector<uint8_t>(100, 0), {20, 1, 0, 1})),
                  Outcome::Either);
        // 500 end-of-line codes with neither a pixel nor an end.
        addFields(bits + "stream of zeros", withStream(std::vector<uint8_t>(1000, 0)),
                  Outcome::Either);
    }

    // Palettes larger than the file or than the depth allows, pixels past them.
    for (const auto& [name, depth, colours] : {
             // Each count is more than the depth can index, such as 17 where 4 bits reach 16, and
             // that is refused outright.
             std::tuple{"8-bit palette of 257", 8, 257u},
             std::tuple{"8-bit palette of 0xFFFFFFFF", 8, 0xFFFFFFFFu},
             std::tuple{"4-bit palette of 17", 4, 17u},
             std::tuple{"1-bit palette of 3", 1, 3u},
         }) {
        BmpFields f = Base(uint16_t(depth));
        f.palette = Palette(2);
        f.coloursUsed = colours;
        f.pixels = IndexRows(CorpusSide, CorpusSide, depth, QuadrantIndex);
        addFields(name, f);
    }
    {
        // The palette it claims would run 600 bytes past the end of the file.
        BmpFields f = Base(8);
        f.palette = Palette(2);
        // From the third entry on, the claimed palette covers the pixel bytes, which start at 62.
        f.coloursUsed = 256;
        f.pixels = IndexRows(CorpusSide, CorpusSide, 8, QuadrantIndex);
        addFields("8-bit palette longer than the file", f, Outcome::Either);
    }
    {
        BmpFields f = Base(8);
        f.headerSize = CoreHeaderBytes;
        // The full palette that a core header implies takes 768 bytes, but only 6 of palette and
        // 400 of pixels follow it.
        f.palette = Palette(2);
        f.pixels = IndexRows(CorpusSide, CorpusSide, 8, QuadrantIndex);
        addFields("core header palette longer than the file", f, Outcome::Either);
    }
    {
        BmpFields f = Base(8);
        f.palette = Palette(2);
        f.coloursUsed = 2;
        // Every pixel is index 200, so no part of the picture has a colour of its own.
        f.pixels = IndexRows(CorpusSide, CorpusSide, 8, [](int, int) { return 200; });
        addFields("8-bit pixels past a palette of 2", f, Outcome::Either);
    }
    {
        BmpFields f = Rle(8);
        f.palette = Palette(2);
        f.coloursUsed = 2;
        // One row of 20 pixels with index 250; the stream then ends and leaves the other 19 rows
        // unset.
        f.pixels = RleStream({{{CorpusSide, 250}}}, 8);
        addFields("run-length pixels past a palette of 2", f, Outcome::Either);
    }
    return files;
}

// A run-length file of a few bytes that claims the largest picture the
// engine takes: 4096 x 4096, all of it the first palette colour.
inline std::vector<uint8_t> TinyRunLengthGiant() {
    BmpFields f = corpus_detail::Rle(8);
    f.width = f.height = 4096;
    // End-of-bitmap at once: no pixel is set, so the picture rests on index 0 being the fill. The
    // file is 1080 bytes (54 of headers, 1024 of palette, 2 of stream) for 16,777,216 pixels.
    f.pixels = {0, 1};
    return WriteBmp(f);
}

// Sound pictures come first, then the damaged ones. The loop may move from the files because the
// temporary vector lives until it ends.
inline std::vector<CorpusFile> BadPictureCorpus() {
    std::vector<CorpusFile> files = SoundPictures();
    for (CorpusFile& file : DamagedPictures()) {
        files.push_back(std::move(file));
    }
    return files;
}
