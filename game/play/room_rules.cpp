#include "play/room_rules.h"

namespace zub {

RoomRules levelRules() { return RoomRules{}; }

namespace {
RoomRules roomVariants() {
    RoomRules r;
    r.ringAimScale = 2.2;
    r.longLaunchFactors = false;
    r.blueMargin = 0;
    r.woodenPostOffset = 29;
    r.offscreen = -1000;
    r.weldOffAtEveryTouch = true;
    r.trail = TrailKind::Emitter;
    r.portal = PortalKind::OntoBase;
    r.arrowsBecomeSensors = true;
    r.printJumpCount = true;
    r.printGreenCount = true;
    r.handOverPausesPhysics = false;
    r.sendBackNeedsPlay = false;
    r.portalExitVisibleInF = false;
    return r;
}
}  // namespace

RoomRules skyRoomRules() {
    RoomRules r = roomVariants();
    r.goal = GoalKind::Sky;
    r.death = DeathKind::Room;
    r.watchLoss = false;
    r.watchResume = false;
    return r;
}

RoomRules bossRoomRules() {
    RoomRules r = roomVariants();
    r.goal = GoalKind::Boss;
    r.death = DeathKind::Boss;
    r.handOverKeepsOrbBox = true;
    r.watchLoss = true;
    r.watchResume = true;
    r.resumeRestoresClock = false;
    r.resumePrintsValue = true;
    return r;
}

}  // namespace zub
