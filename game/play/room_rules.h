// RoomRules: how the three play scenes differ, as data. The level scene, the sky room and
// the boss room run the same creature control, contact rules, sequences and watch; each
// scene picks one of these records and the core reads it where the rules diverge.
#pragma once

namespace zub {

enum class TrailKind { Vent, Emitter };
enum class PortalKind { Push, OntoBase };
enum class GoalKind { Level, Sky, Boss };
enum class DeathKind { Level, Room, Boss };

struct RoomRules {
    double ringAimScale = 2.5;        ///< the ring's scale at the finger while aiming (M3)
    bool longLaunchFactors = true;    ///< the 0.65 / 0.43 factors of long drags (L7b)
    double blueMargin = 0.1;          ///< inner margin of a blue platform's perching band (C4b)
    double woodenPostOffset = 28;     ///< perching on a post needs Zub's y + this < the line (C6)
    double offscreen = -2000;         ///< where a touch sends the orb box (T2)
    bool weldOffAtEveryTouch = false; ///< rooms drop the weld before T3 on every touch
    TrailKind trail = TrailKind::Vent;
    PortalKind portal = PortalKind::Push;
    bool arrowsBecomeSensors = false; ///< a boost arrow pulls once and then lets Zub through (C10a)
    bool printJumpCount = false;      ///< " #jumpObject = " after every release
    bool printGreenCount = false;     ///< "greenOrbCount = " at every green orb
    GoalKind goal = GoalKind::Level;
    DeathKind death = DeathKind::Level;
    bool handOverPausesPhysics = true;  ///< G1 pauses the world (level) or lets Zub fly on (rooms)
    bool handOverKeepsOrbBox = false;   ///< the boss room leaves the orb box at G2
    bool watchLoss = true;              ///< E1
    bool sendBackNeedsPlay = true;      ///< E2 only while the level is not over
    bool watchResume = true;            ///< E3
    bool resumeRestoresClock = true;    ///< E3 makes the clock opaque (level scene)
    bool resumePrintsValue = false;     ///< E3 prints the value of "isResume" (boss room)
    bool portalExitVisibleInF = true;   ///< chapter "F" leaves portal exits visible (level portal)
};

/// The level scene "game".
RoomRules levelRules();
/// The sky room "skyRoom".
RoomRules skyRoomRules();
/// The boss room "bossRoom".
RoomRules bossRoomRules();

}  // namespace zub
