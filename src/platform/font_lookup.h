// Where the system's sans-serif face lives, asked of fontconfig. The engine
// draws its texts with it; the picture generator uses it for its captions.
#pragma once

#include <string>

// The file of the face that fontconfig picks for "sans-serif", or an empty
// string when fontconfig finds none.
std::string FindSansSerifFont();
