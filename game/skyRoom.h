// skyRoom: the bonus room behind the gateway of levels 1 to 23. It plays the level's room
// document ("levels/C5-2.json" for level 5 of "C") without clock, jump markers, power
// orbs or pause button, and ends at its goal (the popup's return layout, nothing stored)
// or at a deadly node (the failure layout). The room variants of the play rules are in
// skyRoomRules().
#pragma once

#include "play/play_scene.h"

namespace zub {

class SkyRoom : public PlayScene {
public:
    SkyRoom();

    void create(const eng::SceneParams& params) override;
    void willShow(const eng::SceneParams& params) override;
    void didShow(const eng::SceneParams& params) override;
    void willHide() override;
};

}  // namespace zub
