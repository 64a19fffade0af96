// reload_game: the loading screen between one level scene and the next. It shows
// "LOADING..." on the maker's gradient, prepares the level scene "game" as it appears and
// enters it 500 ms after it has appeared, with the level number it was given, so that a
// restarted or following level is always built afresh.
#pragma once

#include "base/game_scene.h"

namespace zub {

class ReloadGame : public GameScene {
public:
    static constexpr double kWaitMs = 500;
    static constexpr double kTextAboveBottom = 120;

    void create(const eng::SceneParams&) override;
    void willShow(const eng::SceneParams& level) override;
    void didShow(const eng::SceneParams& level) override;
};

}  // namespace zub
