// Writes the pictures of the picture table under the Images folder given on
// the command line, in the sub-folders and under the names the program loads.
//
//   make-pictures <build>/bin/Images
#include "layout/picture_table.h"
#include "pictures.h"
#include "platform/font_lookup.h"
#include "text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct PictureFile {
    const char* path; // as the program opens it
    Canvas (*make)();
};

#define PICTURE_FILE(image, path, make) {path, [] { return make; }},
constexpr PictureFile Pictures[] = {PICTURE_TABLE(PICTURE_FILE)};
#undef PICTURE_FILE

// The program's path under the Images folder, with the separator of this
// file system.
std::string PathUnderImages(const char* path) {
    std::string under = path + std::strlen("Images\\");
    std::replace(under.begin(), under.end(), '\\', '/');
    return under;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s IMAGES_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const std::string font = FindSansSerifFaces().plain;
    if (font.empty() || !OpenFontFile(font)) {
        std::fprintf(stderr, "make-pictures: no sans-serif font (fontconfig found '%s')\n",
                     font.c_str());
        return 1;
    }
    int failures = 0;
    for (const PictureFile& picture : Pictures) {
        const std::string path = folder + "/" + PathUnderImages(picture.path);
        if (!SaveBmp(picture.make(), path)) {
            std::fprintf(stderr, "make-pictures: cannot write %s: %s\n", path.c_str(),
                         SDL_GetError());
            ++failures;
        }
    }
    CloseFonts();
    return failures == 0 ? 0 : 1;
}
