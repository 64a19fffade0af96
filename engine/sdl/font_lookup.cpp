#include "sdl/font_lookup.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>

namespace eng::sdl {

namespace {

/// The family behind the system font names "bold" and "regular".
constexpr const char* kSystemFamily = "Roboto";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
#ifdef __EMSCRIPTEN__
constexpr const char* kPackedBold = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf";
constexpr const char* kPackedRegular = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf";
#endif

bool readable(const std::string& file) {
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::string askFontconfig(const std::string& family, bool bold) {
#ifdef __EMSCRIPTEN__
    // A browser has no fontconfig: the page packs Roboto at its Debian path (and DejaVu
    // Sans, the fallback, at its own).
    if (family != kSystemFamily) return {};
    return bold ? kPackedBold : kPackedRegular;
#else
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    // The family is added as a plain string, never parsed as a pattern, so a font name
    // cannot smuggle in other properties.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        int weight = 0;
        const bool weightOk = !bold || (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                                        weight >= FC_WEIGHT_DEMIBOLD);
        if (weightOk && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
#endif
}

}  // namespace

std::string fontFileFor(const std::string& fontName) {
    const bool bold = fontName == "bold";
    const bool regular = fontName == "regular";
    const std::string family = bold || regular ? kSystemFamily : fontName;
    std::string file = askFontconfig(family, bold);
    if (readable(file)) return file;
    file = bold ? kFallbackBold : kFallbackRegular;
    return readable(file) ? file : std::string();
}

}  // namespace eng::sdl
