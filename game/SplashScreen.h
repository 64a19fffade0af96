// SplashScreen: the first scene of a run. The maker's logo on its gradient, shown for
// 1500 ms after it has appeared, then a 1500 ms fade into the main menu. No buttons. While
// it shows, the level tilesets are read for the run.
#pragma once

#include "base/game_scene.h"

namespace zub {

class SplashScreen : public GameScene {
public:
    static constexpr double kShowMs = 1500;
    static constexpr double kFadeMs = 1500;

    void create(const eng::SceneParams&) override;
    void didShow(const eng::SceneParams&) override;
};

}  // namespace zub
