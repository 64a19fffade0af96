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

namespace zub {

namespace {
template <class S>
void add(eng::SceneManager& scenes, const char* name) {
    scenes.registerScene(name, [] { return std::make_unique<S>(); });
}
}  // namespace

void registerScenes(eng::SceneManager& scenes) {
    add<SplashScreen>(scenes, "SplashScreen");
    add<MainMenu>(scenes, "mainMenu");
    add<Credits>(scenes, "credits");
    add<ChapterSelect>(scenes, "menu");
    add<LevelSelect>(scenes, "levelselect");
    add<ReloadGame>(scenes, "reload_game");
    add<Game>(scenes, "game");
    add<SkyRoom>(scenes, "skyRoom");
    add<BossRoom>(scenes, "bossRoom");
}

}  // namespace zub
