// RoomRules: how the three play scenes differ, as data. The level scene, the sky room and
// the boss room run the same creature control, contact rules, sequences and watch; each
// scene picks one of these records and the play core reads it where the rules diverge.
#pragma once

namespace zub {

/// The particle vent of the level scene, or the trace emitter `myEmitter1` of the rooms.
enum class TrailKind { Vent, Emitter };
/// A portal entry pushes Zub out of its exit (levels) or sets it down on the exit's base (rooms).
enum class PortalKind { Push, OntoBase };

/// Off the top left of the screen: where the orb box is put while it is hidden.
constexpr double kOrbBoxOffscreen = -2000;

struct RoomRules {
    // Zub's control
    double ringAimScale = 2.5;        ///< the ring's scale at the finger while aiming
    bool longLaunchFactors = true;    ///< long drags take the 0.65 / 0.43 force factors
    double offscreen = kOrbBoxOffscreen;  ///< where a touch on Zub sends the orb box
    bool weldOffAtEveryTouch = false; ///< the weld goes at every touch, before the body does
    bool printJumpCount = false;      ///< " #jumpObject = " after every release
    bool pickRecordsOrbLeft = true;   ///< a picked power orb sets its entry of `orbLeft` to 0
    TrailKind trail = TrailKind::Vent;

    // Contact rules
    double blueMargin = 0.1;          ///< inner margin of a blue platform's perching band
    double woodenPostOffset = 28;     ///< a post takes Zub when Zub's y + this is above the line
    bool printGreenCount = false;     ///< "greenOrbCount = " at every green orb
    bool arrowsBecomeSensors = false; ///< a boost arrow that pulls Zub in lets it through afterwards
    PortalKind portal = PortalKind::Push;

    // Death
    bool deathPausesCountdownAtContact = true;  ///< else only when the popup comes, 1000 ms later
    bool deathRemovesRingAndOrbBox = true;

    // Goal
    bool goalScores = true;   ///< unlock, score check and the level's outcome; else the return layout
    bool printWin = false;    ///< " You WIN !! " when the goal is reached

    // Hand-over at the gateway
    bool handOverPausesPhysics = true;  ///< else Zub flies on until the room changes
    bool handOverKeepsOrbBox = false;

    // End-level watch
    bool watchLoss = true;            ///< the loss check
    bool sendBackNeedsPlay = true;    ///< the send back only while the level is not over
    bool watchResume = true;          ///< the resume handshake
    bool resumeRestoresClock = true;  ///< resuming makes the clock opaque again
    bool resumePrintsValue = false;   ///< resuming prints the value of "isResume"
};

/// The level scene "game".
RoomRules levelRules();
/// The sky room "skyRoom".
RoomRules skyRoomRules();
/// The boss room "bossRoom".
RoomRules bossRoomRules();

}  // namespace zub
