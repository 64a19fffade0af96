// scene_names: the names the game's scenes are registered under, and the typed parameter
// the level scene and the reload scene take. The engine hands scene parameters over
// untyped; these helpers are the only place the game packs or unpacks a level code.
#pragma once

#include <optional>

#include "core/scene.h"
#include "libs/chapters.h"

namespace zub {

/// The registered scene names.
namespace sceneName {
inline constexpr const char* kSplash = "SplashScreen";
inline constexpr const char* kMainMenu = "mainMenu";
inline constexpr const char* kCredits = "credits";
inline constexpr const char* kChapterSelect = "menu";
inline constexpr const char* kLevelSelect = "levelselect";
inline constexpr const char* kReload = "reload_game";
inline constexpr const char* kLevel = "game";
inline constexpr const char* kSkyRoom = "skyRoom";
inline constexpr const char* kBossRoom = "bossRoom";
}  // namespace sceneName

/// The parameter that enters the level scene (or the reload scene) in a level.
eng::SceneParams levelParams(const LevelCode& code);
/// The level a scene was entered with: a level code, or a bare level number, which names
/// that level of the current chapter; nothing for any other parameter.
std::optional<LevelCode> levelOf(const eng::SceneParams& params);

}  // namespace zub
