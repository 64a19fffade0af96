#include "bossRoom.h"

#include <cmath>

#include "core/engine.h"
#include "libs/chapters.h"

namespace zub {

BossRoom::BossRoom() : PlayScene(bossRoomRules()) {}

void BossRoom::create(const eng::SceneParams& params) {
    createRoom(params);
    ensureRecord();
    // A chapter without a boss room level (the bonus chapter) plays it by the times of
    // the last chapter that has one.
    const Chapter& own = chapterOf(chapter);
    awardTimes = own.levelCount() >= kBossRoomLevel ? own.awardTimes : chapterOf("S").awardTimes;
}

void BossRoom::willShow(const eng::SceneParams&) {
    if (!loadDocument(documentPath("-2"), {"zub", "MFblueRing", "destination", "buttomWall"}, true)) return;
    // The clock goes on from the carried time (a time that is not a count of seconds
    // cannot come from level 24; it is taken as 0).
    const int carried = std::isfinite(timeLeft) && timeLeft > 0 ? static_cast<int>(timeLeft) : 0;
    startClock(carried);
    MFbigRedRing = levelRoot->findByName("MFbigRedRing");
    jumpObject.clear();
    makePauseButton();
    setUpZub("INTRO");
    gatherJumpMarkers();
    gatherOrbs(false);
    removePickedOrbs();
    // Zub waits out of sight until the entrance.
    zub.node->isVisible = false;
    zub.MFblueRing->isVisible = false;
    zub.hideOrbBox(kOrbBoxOffscreen);
}

void BossRoom::removePickedOrbs() {
    // Positions refer to the list as it was gathered, whatever was removed before.
    const std::vector<NodeRef> gathered = zub.orbObject;
    for (std::size_t i = 0; i < orbLeft.size(); ++i) {
        if (orbLeft[i] != 0) continue;
        eng::print("orbLeft" + std::to_string(i + 1) + " = " + std::to_string(orbLeft[i]));
        if (i >= gathered.size()) continue;
        if (eng::level::Node* orb = gathered[i].get()) zub.removeOrb(*orb);
    }
}

void BossRoom::didShow(const eng::SceneParams&) {
    if (!isPlayable()) return;
    startPlay();
    enter();
}

void BossRoom::enter() {
    exitPointG = levelRoot->findByName("destination");
    exitPoint = levelRoot->findByName("buttomWall");
    exitPointG->isVisible = false;
    // The first puff, where Zub stood hidden.
    smokeShow();
    exitPointG->y += exitPointG->height() + 40;
    zub.node->isVisible = true;
    zub.MFblueRing->isVisible = true;
    // The second puff comes with the perching, 10 ms later.
    reset(exitPoint, exitPointG->x);
    zub.placeOrbBoxAbove();
}

void BossRoom::willHide() { leaveRoom(); }

}  // namespace zub
