// The image table: each picture's number and its file, relative to the
// working directory, with the backslash as separator.
#pragma once

struct ImageFile {
    int image;
    const char* path;
};

constexpr int ImageCount = 53;
extern const ImageFile ImageTable[ImageCount];
