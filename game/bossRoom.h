// bossRoom: the second half of level 24, behind its gateway. It plays "levels/M24-2.json"
// (for chapter "M") under the time carried over from level 24, with the room's own jump
// markers and the power orbs not yet picked in level 24. Zub arrives with a puff of smoke
// on "buttomWall" at the entrance marker "destination"; the goal finishes level 24 as the
// level scene's goal does. The room variants of the play rules are in bossRoomRules().
#pragma once

#include "play/play_scene.h"

namespace zub {

class BossRoom : public PlayScene {
public:
    BossRoom();

    void create(const eng::SceneParams& params) override;
    void willShow(const eng::SceneParams& params) override;
    void didShow(const eng::SceneParams& params) override;
    void willHide() override;

private:
    NodeRef exitPointG;  ///< the entrance marker "destination"
    NodeRef exitPoint;   ///< "buttomWall", where Zub arrives

    void removePickedOrbs();
    void enter();
};

}  // namespace zub
