// Where the system's sans-serif faces live, asked of fontconfig. The engine
// draws its texts with them; the picture generator uses the plain face for
// its captions.
#pragma once

#include <string>

// fontconfig's names of the faces asked for, as error messages give them.
constexpr const char* FontSansSerif = "sans-serif";
constexpr const char* FontCondensedSansSerif = "sans-serif:width=75";

// The file of the face that fontconfig picks for "sans-serif", or an empty
// string when fontconfig finds none.
std::string FindSansSerifFont();
// The same for a condensed sans-serif face (DejaVu Sans Condensed where
// DejaVu is the sans-serif family); fontconfig gives the nearest width it has.
std::string FindCondensedSansSerifFont();
