// PlayScene: the play core shared by the level scene "game", the sky room "skyRoom" and the
// boss room "bossRoom". It owns the play state (PlayState, with Zub and its pieces) and
// composes Zub's control (touch, aim, launch, perching, the puff of smoke, the portal push,
// the power orbs, the follower), the table of contact rules, the three ways a play ends
// (death, goal, hand-over), the end-level watch and the halting of a level. The scenes
// differ only by their RoomRules record and by the order in which their handlers call the
// building blocks below. Everything outside reads the play through `playState()`.
//
// Lifetimes: everything the core schedules belongs to the scene's owner id; nodes are held
// by Ref and checked, so a delay that fires after its node went does nothing. Each entry
// is a fresh instance with a fresh physics world.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/game_scene.h"
#include "core/engine.h"
#include "core/shapes.h"
#include "libs/pad_play.h"
#include "particles/emitter.h"
#include "physics/world.h"
#include "play/aim_gauge.h"
#include "play/flight_path.h"
#include "play/goal_glow.h"
#include "play/play_state.h"
#include "play/room_params.h"
#include "play/room_rules.h"

namespace zub {

class PlayScene : public GameScene, public PadTarget, protected PlayState {
public:
    static constexpr int kClockSeconds = kLevelClockSeconds;

    explicit PlayScene(RoomRules rules);
    ~PlayScene() override;

    const RoomRules& rules() const { return rules_; }
    eng::physics::World& world() { return world_; }
    const eng::physics::World& world() const { return world_; }

    /// The play state, read-only: what tools, drivers and tests look at.
    const PlayState& playState() const { return *this; }
    using PlayState::secondsLeft;

    /// The share of the drag that a plain launch gives as force: 1, or the long-drag
    /// factor when the vertical drag `dy` passes the thresholds (in scenes that use them).
    double dragFactor(double dy) const;
    /// The strength cue while aiming and the dots of the last flight (feedback only).
    const AimGauge& aimGauge() const { return aimGauge_; }
    const FlightPath& flightPath() const { return flightPath_; }
    const GoalGlow& goalGlow() const { return goalGlow_; }

    // ---- Zub's operations ----
    /// Zub's touch handler: the drag hint, the orb box, the weld and the body go at every
    /// event; then aim, move or launch by phase.
    bool touch(eng::TouchEvent& e);
    /// Perching onto `perch` at horizontal position x.
    void reset(const NodeRef& perch, double x);
    /// Moves Zub to a portal exit and pushes it out in `direction` (the exit's first tag).
    void portalBoost(const NodeRef& exit, const std::string& direction);
    /// The puff of smoke around Zub.
    void smokeShow();
    /// The contact rules, for each of Zub's contacts before it is resolved.
    void preCollision(eng::physics::PreCollisionEvent& e);
    /// The touch handler of a power orb.
    bool pickOrb(const NodeRef& orb, std::size_t orbIndex);
    /// The follower, every frame.
    void startRotation();

    // ---- scene operations ----
    /// Stores a new best time; true when the finish also beats the award time.
    bool verifyScore();
    /// The end-level watch, every 500 ms: loss, send back, resume.
    void endLevelCheck();
    /// Holds the level still for a panel: countdown and physics paused, "isResume" false.
    void halt(bool hideClock);

    /// True while one of the scene's panels (the popup, the pause panel, and in the level
    /// scene the intro and the help panel) is open over it.
    virtual bool isPanelOpen() const;
    /// False when the document could not be used (the scene is on its way out).
    bool isPlayable() const { return static_cast<bool>(levelRoot) && !broken_; }

    // ---- what the pad play acts on (the scene hands itself over when Zub is set up) ----
    bool acceptsPad() const override;
    eng::DisplayObject* padZub() const override { return zub.node.get(); }
    std::vector<eng::DisplayObject*> padOrbs() const override;
    eng::Button* padPauseButton() const override { return PauseButton.get(); }

    /// True while Zub stands welded on a perch, ready for the next drag, in a level that
    /// is not over and not waiting for a panel to let it go.
    bool isZubResting() const {
        return !state.isLaunched && state.lastPerch && zub.tempJoint.valid() && !state.isLevelOver &&
               !state.waitingForResume && zub.node && levelRoot;
    }

protected:
    // ---- building blocks for the scenes' handlers ----
    /// The rooms' creation: the room parameters, the popup and the pause panel whose hide
    /// clears the controller's on-screen buttons.
    void createRoom(const eng::SceneParams& params);
    /// Loads the document into the view and checks what this scene needs of it: the
    /// required nodes, Zub's animations, the exit (and in rooms the base) of every portal
    /// entry, and the orb box when the scene uses power orbs and the document has any. On
    /// a problem: one line on standard error, and the player goes back to the level select.
    bool loadDocument(const std::string& path, const std::vector<std::string>& requiredNodes, bool usesOrbs);
    /// "levels/" + chapter + level + suffix + ".json".
    std::string documentPath(const std::string& suffix) const;
    void startClock(int seconds);
    /// The clouds drift away over the level's 42 seconds.
    void driftClouds();
    /// The pause button (plays "pause", halts, shows the pause panel); the panel to the front.
    void makePauseButton();
    /// Zub and what goes with it, in this order: Zub, its handlers, its ring, an empty orb
    /// list and its alert; the drag hint (the first node tagged `hintTag`); the alert
    /// hidden; the trail, not emitting; the follower; the drag hint shown until the player
    /// has once touched Zub while it showed; the halos under the goals. The scene is then
    /// what the pad play acts on, until Zub is removed.
    void setUpZub(const std::string& hintTag);
    /// The level's walls fitted to the platform's safe area.
    void fitWalls();
    void blinkGateway();
    void gatherJumpMarkers();
    /// The power orbs in document order; `recordOrbLeft` adds a 1 per orb to `orbLeft`.
    void gatherOrbs(bool recordOrbLeft);
    /// The chapter's music (when the sound is on), then the end-level watch.
    void startPlay();
    /// The level select and the chapter select are discarded.
    void discardMenus();
    /// The level record of this level, created with 0 when absent.
    void ensureRecord();

    // Leaving, in the pieces each scene orders its own way (Zub's own pieces are Zub's).
    /// Zub's handlers detached and Zub removed, when it still exists; the follower goes in
    /// every case (it reaches this scene).
    void removeZub();
    /// The rooms' leaving, all before the transition runs.
    void leaveRoom();
    void removeHud();  ///< the pause button, the clock text and the countdown
    void cancelWatch();
    void removeLevelRoot();
    /// Ends every delay and tween the scene has scheduled.
    void cancelPending();

    /// What the popup is given at a loss or a death.
    static Outcome lossRecord() { return Outcome{false, std::nullopt, 0, std::nullopt}; }

    bool broken_ = false;

private:
    /// The tests' one way to set a situation up (a power, a time left) before they play it
    /// out; defined by the tests alone.
    friend struct PlayArrange;

    /// One contact rule: its name, when it holds and what it does (contacts.cpp).
    struct ContactRule;
    static const std::vector<ContactRule>& contactRules();

    void lookUpZub();
    void playMusic();

    // Zub's control
    void aimStart(eng::TouchEvent& e);
    void aimMove(eng::TouchEvent& e);
    void launch(eng::TouchEvent& e);
    void attachTouch();
    void detachTouch();
    void addLaunchBody();
    void applyForce(double fx, double fy);
    void applyImpulse(double ix, double iy);
    /// A point of Zub's parent (the level's frame) in the coordinates of `g`.
    eng::Vec2 levelToGroup(double x, double y, const eng::Group& g) const;

    // Contact rules and sequences
    void takeGreen(eng::physics::PreCollisionEvent& e, eng::level::Node& other);
    void blueContact(eng::physics::PreCollisionEvent& e, eng::level::Node& other);
    void enterPortal(eng::physics::PreCollisionEvent& e, eng::level::Node& entry);
    void roomPortal(int number);
    void boostArrow(eng::physics::PreCollisionEvent& e, eng::level::Node& arrow);
    void death(eng::physics::PreCollisionEvent& e);
    void handOver(eng::physics::PreCollisionEvent& e);
    void finishHandOver();
    void goal(eng::physics::PreCollisionEvent& e);
    void finishGoal();
    void sendBack();
    void leaveBrokenLevel(const std::string& why);

    /// Runs `fn` once after `ms`, as a delay of this scene (it ends with the scene).
    template <class F>
    eng::TimerHandle after(double ms, F fn);

    RoomRules rules_;
    eng::physics::World world_;
    std::optional<eng::particles::EmitterDesc> explosion_;
    eng::Ref<eng::Line> myLine_;
    eng::ListenerId preCollisionId_ = 0;
    bool flightSettings_ = false;  ///< marked by an aim move, applied to the next launch body
    AimGauge aimGauge_;
    FlightPath flightPath_;
    GoalGlow goalGlow_;
    std::uint64_t launches_ = 0;  ///< launches so far (a puff started before one leaves the ring hidden)
    std::vector<eng::Vec2> orbsTapped_;  ///< since the last launch, for its LaunchRecord
    std::array<std::int64_t, 4> arrowBoostFrame_{-1, -1, -1, -1};  ///< the frame of each arrow's last boost
};

template <class F>
eng::TimerHandle PlayScene::after(double ms, F fn) {
    return eng::engine().timers.performWithDelay(
        ms, [fn = std::move(fn)](const eng::TimerEvent&) mutable { fn(); }, 1, owner());
}

}  // namespace zub
