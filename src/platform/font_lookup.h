// Where the system's sans-serif faces live, asked of fontconfig. The engine
// draws its texts with them; the picture generator uses the plain face for
// its captions.
#pragma once

#include <string>

// fontconfig's names of the faces asked for, as error messages give them.
constexpr const char* FontSansSerif = "sans-serif";
constexpr const char* FontCondensedSansSerif = "sans-serif:width=75";

// The files of the faces that fontconfig picks for "sans-serif" and for a
// condensed sans-serif (DejaVu Sans Condensed where DejaVu is the sans-serif
// family; fontconfig gives the nearest width it has); empty strings where
// fontconfig finds none.
struct SansSerifFaces {
    std::string plain;
    std::string condensed;
};
SansSerifFaces FindSansSerifFaces();
