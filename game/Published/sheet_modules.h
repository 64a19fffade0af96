// Registers the game's sprite-sheet modules with the level runtime, under the names the
// level documents' tilesets lead to ("Published.MysticForest", "Published.MegaRing").
// Start-up calls it once before any level is loaded; calling it again is harmless.
// The shipped tilesets can be read ahead of the first level (preloadTilesets).
#pragma once

namespace zub::Published {

void registerSheetModules();

/// Reads every shipped tileset ("Published/*.tsj") and makes its frames, which the level
/// runtime keeps for the run: the splash screen does it while it shows, so that the first
/// level entered is built from them instead of parsing them inside its load.
void preloadTilesets();

}  // namespace zub::Published
