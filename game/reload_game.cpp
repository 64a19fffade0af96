/*
 * Draws a loading screen and passes the level parameters it receives to the scene manager twice:
 * to load the level scene while this one appears, then to enter it from a one-shot timer.
 */
#include "reload_game.h"

#include "classes/maker_backdrop.h"
#include "core/engine.h"
#include "libs/relayout.h"
#include "libs/scene_names.h"

namespace zub {

void ReloadGame::create(const eng::SceneParams&) {
    eng::Group* g = &view();
    const Relayout& area = relayout();
    newMakerGradient(g, area.W, area.H);
    // Just above the bottom edge of the screen, below the content area on tall screens.
    const double textY = area.H - kTextAboveBottom + eng::engine().screen.origin().y;
    eng::newText(g, "LOADING...", 320, textY, eng::TextStyle{"bold", 32});
    newMakerLogo(g);
}

void ReloadGame::willShow(const eng::SceneParams& level) { eng::engine().scenes().loadScene(sceneName::kLevel, level); }

void ReloadGame::didShow(const eng::SceneParams& level) {
    // The callback holds its own copy of level, because it runs after didShow has returned.
    eng::engine().timers.performWithDelay(
        kWaitMs,
        [level](const eng::TimerEvent&) {
            eng::engine().scenes().gotoScene(sceneName::kLevel, {eng::Effect::None, 0, level});
        },
        1, owner());
}

}  // namespace zub
