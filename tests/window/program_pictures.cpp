/*
 * Finds a picture's file through the program's image table, loads it at the first request and
 * keeps it for later ones.
 */
#include "program_pictures.h"

#include "layout/picture_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

const std::string& ProgramDirectory() {
    static const std::string directory = PROGRAM_DIRECTORY;
    return directory;
}

std::string ProgramPath() {
    return PROGRAM_PATH;
}

const Picture& ProgramPicture(int image) {
    // Adding to a std::map leaves its other elements in place, so references returned earlier stay
    // valid.
    static std::map<int, Picture> loaded;
    if (auto found = loaded.find(image); found != loaded.end()) {
        return found->second;
    }
    std::string path;
    for (const ImageFile& file : ImageTable) {
        if (file.image == image) {
            path = file.path;
        }
    }
    EXPECT_FALSE(path.empty()) << "image " << image << " is not in the image table";
    // The table's separator is the backslash; the files sit in folders.
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string error;
    std::optional<Picture> picture = LoadPictureFile(ProgramDirectory() + "/" + path, &error);
    EXPECT_TRUE(picture.has_value()) << "image " << image << ": " << error;
    // A failed load is stored too, as an empty picture, so later requests neither retry it nor
    // report it again.
    return loaded[image] = picture.value_or(Picture{});
}
