// game: the level scene. Entered with a level number, it plays the level document of the
// current chapter ("levels/M7.json") against a 42-second countdown, with the pause button,
// the end-of-level popup and the pause panel, and on a first play the intro or the level's
// help panel. Zub's control, the contact rules and the outcome are the play core's.
#pragma once

#include "classes/help.h"
#include "classes/intro.h"
#include "play/play_scene.h"

namespace zub {

class Game : public PlayScene {
public:
    Game();

    void create(const eng::SceneParams& params) override;
    void willShow(const eng::SceneParams& params) override;
    void didShow(const eng::SceneParams& params) override;
    void didHide() override;
    bool isPanelOpen() const override;

    /// The intro of a first play (empty once it has been seen).
    const eng::Ref<Intro>& introPanel() const { return intro; }
    /// The level's help panel (empty when the level shows none).
    const eng::Ref<Help>& helpPanel() const { return help; }

private:
    eng::Ref<Intro> intro;
    eng::Ref<Help> help;
};

}  // namespace zub
