// fontconfig lookup of the default sans-serif faces. A private configuration
// is loaded and destroyed per call so nothing of fontconfig outlives it.
#include "platform/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace {

std::string MatchFile(FcConfig* config, const char* name) {
    std::string path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (pattern != nullptr) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match != nullptr) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                path = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return path;
}

} // namespace

SansSerifFaces FindSansSerifFaces() {
    // Loading the configuration is most of the cost: one load answers both.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return {};
    }
    SansSerifFaces faces{MatchFile(config, FontSansSerif),
                         MatchFile(config, FontCondensedSansSerif)};
    FcConfigDestroy(config);
    return faces;
}
