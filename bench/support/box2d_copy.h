// A bare copy of a Box2D world: the same bodies (type, pose, velocities, damping, flags),
// the same fixtures and weld joints, and none of the game's listeners, so stepping it costs
// what Box2D alone costs for that world.
//
// The copy takes the bodies' states from the world it was made of again before each of its
// steps (follow()), so that each step starts where the world's own starts; and the contacts
// the world's listener turned off in its last step (what the game lets Zub pass through:
// arrows, orbs, gateways) are turned off in the copy's, by a listener that does only that.
// Left to itself the copy would fly its own path: without the game's pushes (a boost
// arrow's), bouncing off what the game lets through, so within a few frames it would be
// stepping another flight than the one measured beside it.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace bench_support {

class BareCopy : b2ContactListener {
public:
    explicit BareCopy(const b2World& from);
    /// The copy's world holds it as its listener, so it stays where it was made.
    BareCopy(const BareCopy&) = delete;
    BareCopy& operator=(const BareCopy&) = delete;
    b2World& world() { return *world_; }
    /// Gives every body of the copy the pose, velocities and flags its original has now,
    /// and notes the touching contacts the original's listener turned off. False, changing
    /// nothing, when the world's bodies or joints are no longer those the copy was made of
    /// (one was added or destroyed): then a new copy is needed.
    bool follow(const b2World& from);

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    /// A pair of fixtures by their numbers (the copy's fixtures hold theirs as user data).
    static std::uint64_t pair(std::uint64_t a, std::uint64_t b) { return a < b ? a << 32 | b : b << 32 | a; }
    /// The number of each of the original's fixtures.
    std::unordered_map<const b2Fixture*, std::uint32_t> fixtureIndex_;
    std::unordered_set<std::uint64_t> turnedOff_;
    std::unique_ptr<b2World> world_;
    /// Each body of the original beside its copy, in the original's list order.
    std::vector<std::pair<const b2Body*, b2Body*>> bodies_;
    /// Each fixture of the original beside its copy (Box2D lists a body's fixtures newest first).
    std::vector<std::pair<const b2Fixture*, b2Fixture*>> fixtures_;
    int joints_ = 0;
};

}  // namespace bench_support
