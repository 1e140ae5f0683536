// Where the sans-serif font lives, asked of fontconfig the way the program's
// own text drawing asks, so captions and program texts share one face.
#pragma once

#include <string>

std::string FindSansSerifFont();
