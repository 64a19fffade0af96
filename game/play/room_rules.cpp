/*
 * Builds the rule records in layers: the level scene takes the defaults of RoomRules unchanged,
 * roomVariants sets on top of them what both rooms share, and each room then changes a few fields
 * of its own copy. A changed default therefore reaches all three scenes, except where a later
 * layer sets that field again.
 */
#include "play/room_rules.h"

namespace zub {

RoomRules levelRules() { return RoomRules{}; }

namespace {
/// What both rooms change of the level scene's rules.
RoomRules roomVariants() {
    RoomRules r;
    r.ringAimScale = 2.2;
    r.longLaunchFactors = false;
    r.offscreen = -1000;
    r.weldOffAtEveryTouch = true;
    r.printJumpCount = true;
    r.trail = TrailKind::Emitter;
    r.blueMargin = 0;
    r.woodenPostOffset = 29;
    r.printGreenCount = true;
    r.arrowsBecomeSensors = true;
    r.portal = PortalKind::OntoBase;
    r.deathPausesCountdownAtContact = false;
    r.printWin = true;
    r.handOverPausesPhysics = false;
    r.sendBackNeedsPlay = false;
    return r;
}
}  // namespace

RoomRules skyRoomRules() {
    RoomRules r = roomVariants();
    r.goalScores = false;
    r.watchLoss = false;
    r.watchResume = false;
    return r;
}

RoomRules bossRoomRules() {
    RoomRules r = roomVariants();
    r.pickRecordsOrbLeft = false;  // the carried list goes back through the room unchanged
    r.deathRemovesRingAndOrbBox = false;
    r.handOverKeepsOrbBox = true;
    r.resumeRestoresClock = false;
    r.resumePrintsValue = true;
    return r;
}

}  // namespace zub
