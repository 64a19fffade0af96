/*
 * Ties each scene name to a factory for its class, so the scene manager can make a scene from the
 * name alone.
 */
#include "app/scene_registry.h"

#include <memory>

#include "SplashScreen.h"
#include "bossRoom.h"
#include "credits.h"
#include "game.h"
#include "levelselect.h"
#include "mainMenu.h"
#include "menu.h"
#include "reload_game.h"
#include "skyRoom.h"
#include "libs/scene_names.h"

namespace zub {

namespace {
template <class S>
void add(eng::SceneManager& scenes, const char* name) {
    // No scene is built here: the factory makes S when it is called, so S needs a constructor
    // without arguments.
    scenes.registerScene(name, [] { return std::make_unique<S>(); });
}
}  // namespace

// Has to run before the first gotoScene, which picks its scene by these names.
void registerScenes(eng::SceneManager& scenes) {
    add<SplashScreen>(scenes, sceneName::kSplash);
    add<MainMenu>(scenes, sceneName::kMainMenu);
    add<Credits>(scenes, sceneName::kCredits);
    add<ChapterSelect>(scenes, sceneName::kChapterSelect);
    add<LevelSelect>(scenes, sceneName::kLevelSelect);
    add<ReloadGame>(scenes, sceneName::kReload);
    add<Game>(scenes, sceneName::kLevel);
    add<SkyRoom>(scenes, sceneName::kSkyRoom);
    add<BossRoom>(scenes, sceneName::kBossRoom);
}

}  // namespace zub
