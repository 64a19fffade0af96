// Registers the game's sprite-sheet modules with the level runtime, under the names the
// level documents' tilesets lead to ("Published.MysticForest", "Published.MegaRing").
// Start-up calls it once before any level is loaded; calling it again is harmless.
#pragma once

namespace zub::Published {

void registerSheetModules();

}  // namespace zub::Published
