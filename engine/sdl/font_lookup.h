// Font lookup: the font file behind a style's font name. "bold" is the system's bold sans
// font and "regular" its plain sans font, both asked of fontconfig; any other name is
// looked up as a font family. When fontconfig finds nothing readable, DejaVu Sans (Bold)
// from the standard Debian font folder stands in. The browser build has no fontconfig and
// finds DejaVu Sans at the same path in the files packed with its page.
#pragma once

#include <string>

namespace eng::sdl {

/// The font file for a style's font name; empty when not even the fallback exists.
std::string fontFileFor(const std::string& fontName);

}  // namespace eng::sdl
