#include "SplashScreen.h"

#include "classes/maker_backdrop.h"
#include "core/engine.h"

namespace zub {

void SplashScreen::create(const eng::SceneParams&) {
    // Large enough to cover any screen shape.
    newMakerGradient(&view(), 1125, 2436);
    newMakerLogo(&view());
}

void SplashScreen::didShow(const eng::SceneParams&) {
    eng::engine().timers.performWithDelay(
        kShowMs,
        [](const eng::TimerEvent&) {
            eng::engine().scenes().gotoScene("mainMenu", {eng::Effect::Fade, kFadeMs, {}});
        },
        1, owner());
}

}  // namespace zub
