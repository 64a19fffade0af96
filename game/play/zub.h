// Zub: the player's creature and what it carries. Its node in the level, the blue ring
// that marks it, the orb box over it with the power orbs still in it, the low-time alert,
// the weld to its perch, the trail that follows its flights and the follower that keeps
// all of these in place every frame. The play core decides when Zub aims, flies and
// perches; Zub does it: its body made and removed, its pushes, standing welded on a
// perch, leaving a portal exit, its orb box shown, hidden and emptied, its pieces removed
// when play ends.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/level.h"
#include "libs/eachframe.h"
#include "physics/world.h"
#include "play/trail.h"
#include "core/watched.h"

namespace zub {

using NodeRef = eng::Ref<eng::level::Node>;

/// A force or impulse asked of the physics layer.
struct Push {
    enum class Kind { Force, Impulse };
    Kind kind = Kind::Force;
    double x = 0, y = 0;
    bool operator==(const Push&) const = default;
};

class Zub {
public:
    // Zub's body, made at every launch and at a portal exit.
    static constexpr double kRadius = 29, kDensity = 0.9, kFriction = 0.5, kBounce = 0.6;
    static constexpr double kOrbBoxAbove = 110;  ///< the orb box above a resting Zub
    static constexpr double kPerchHeight = 30;   ///< Zub's centre above the perch line

    NodeRef node;
    NodeRef MFblueRing;
    std::vector<NodeRef> orbObject;  ///< the power orbs still in the box
    NodeRef SwampAlert;
    eng::physics::Joint tempJoint;   ///< the weld to the perch
    NodeRef MFOrbBox;
    std::unique_ptr<Trail> trail;
    std::shared_ptr<FrameListener> follower;  ///< in the frame list while Zub plays

    /// Finds Zub, its ring and its alert in `level` ("zub", "MFblueRing", "SwampAlert"),
    /// with no orbs and no weld.
    void lookUp(eng::level::Level& level);
    /// The trail of `kind`, made just below Zub among its parent's children.
    void makeTrail(TrailKind kind, eng::level::Level& level);

    /// A dynamic body for a flight; `flightSettings` adds the aim's damping and bullet mode.
    void addBody(eng::physics::World& world, bool flightSettings);
    /// Removes the body (and its weld with it) when Zub has an active one.
    void removeBody(eng::physics::World& world);
    /// Pushes the body; every push is also told to the play log when there is one.
    void push(eng::physics::World& world, Push p);
    /// Welds Zub to `perch` where it stands, unless a weld already holds it.
    void weldTo(eng::physics::World& world, eng::level::Node& perch);
    /// Zub stands upright and waiting at `x` on the line of `standOn` (the perch, or what
    /// stands in for it), welded to `perch`, its orb box shown when it holds orbs.
    void perch(eng::physics::World& world, eng::level::Node& perch, const eng::level::Node& standOn, double x);
    /// Out of a portal exit: a fresh body at the exit, pushed in `direction` (the exit's
    /// first tag: "RIGHT", "LEFT", "UP", anything else down).
    void leavePortal(eng::physics::World& world, const eng::level::Node& exit, const std::string& direction,
                     bool flightSettings);
    void removeWeld();

    /// Sends the box to (place, place) and hides it with its orbs.
    void hideOrbBox(double place);
    void showOrbBox();
    /// The box stands above Zub, shown with its orbs.
    void placeOrbBoxAbove();
    /// Takes `orb` out of the box and off the level; its touch handler goes with it.
    void removeOrb(eng::level::Node& orb);
    void hideAlert();

    /// Every frame: the trail follows Zub in flight; at rest the ring and the box stand
    /// with it, and with under 10 seconds left (`lowTime`) the alert shows beside it.
    /// `z` is Zub's node, as the caller found it present.
    void follow(eng::level::Node& z, bool launched, bool lowTime);
    /// Puts `everyFrame` in the game's frame list as Zub's follower.
    void startFollower(std::function<void()> everyFrame);
    /// Takes the follower out of the frame list (it reaches the scene that made it).
    void stopFollower();

    // Leaving, in the pieces each scene orders its own way.
    void destroyTrail();
    void removeRingAndOrbBox(bool orbBoxToo);
    void removeAlert();
    /// Zub's node: its touch handler and contact listeners detached, then removed.
    void removeNode(eng::physics::World& world);

    /// Zub's node as `node` gives it, for the follower that reads it every frame.
    eng::level::Node* nodeNow() const { return nodeAt_.get(); }

private:
    /// `node` and `MFblueRing` as plain watched pointers, set and cleared with them (only
    /// lookUp, removeNode and removeRingAndOrbBox change those two).
    eng::Watched<eng::level::Node> nodeAt_, ringAt_;
};

}  // namespace zub
