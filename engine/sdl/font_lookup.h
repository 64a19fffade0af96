// Font lookup: the font file behind a style's font name. "bold" is the system's bold sans
// font and "regular" its plain sans font: Roboto, the UI face of the phones the game is
// made for (Debian's fonts-roboto), asked of fontconfig, which gives its nearest sans
// (DejaVu Sans on a plain Debian) when Roboto is not installed. Any other name is looked
// up as a font family. When fontconfig finds nothing readable, DejaVu Sans (Bold) from
// the standard Debian font folder stands in. The browser build has no
// fontconfig: its page packs Roboto and DejaVu Sans at their Debian paths, where this
// lookup finds them.
#pragma once

#include <string>

namespace eng::sdl {

/// The font file for a style's font name; empty when not even the fallback exists.
std::string fontFileFor(const std::string& fontName);

}  // namespace eng::sdl
