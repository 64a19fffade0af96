#include "SplashScreen.h"

#include "Published/sheet_modules.h"
#include "classes/maker_backdrop.h"
#include "core/engine.h"
#include "libs/scene_names.h"

namespace zub {

void SplashScreen::create(const eng::SceneParams&) {
    // Large enough to cover any screen shape.
    newMakerGradient(&view(), 1125, 2436);
    newMakerLogo(&view());
}

void SplashScreen::didShow(const eng::SceneParams&) {
    // The frame after the logo has appeared reads the level tilesets for the whole run.
    eng::engine().timers.performWithDelay(
        eng::kFrameMs, [](const eng::TimerEvent&) { Published::preloadTilesets(); }, 1, owner());
    eng::engine().timers.performWithDelay(
        kShowMs,
        [](const eng::TimerEvent&) {
            eng::engine().scenes().gotoScene(sceneName::kMainMenu, {eng::Effect::Fade, kFadeMs, {}});
        },
        1, owner());
}

}  // namespace zub
