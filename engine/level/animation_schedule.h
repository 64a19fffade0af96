// AnimationSchedule: plays the sequences of many sprites on the engine clock, looking at a
// sprite only in the frames one of its steps falls due.
//
// Every sprite waits in the list of the frame its next step is due (Sprite::dueFrame()):
// a ring of lists for the coming frames, one list for later ones, from which sprites move
// into the ring as their frame comes near. A frame costs the steps it makes, not a look at
// every sprite. A sprite whose timing changes (a new sequence, a restart, play) is looked
// at again in the next frame; updating a sprite before its step is due changes nothing, so
// every step comes in the same frame as if each sprite were updated every frame.
//
// Sprites that play the same timing from the same state (those a level starts together,
// say) form a group: the first, the leader, is updated and filed, and the others take the
// step it took, each showing its own frame. Any change to a member lets it go its own way.
//
// The schedule and its sprites know each other: a sprite leaves at once when it is removed
// from the display tree or destroyed, and a schedule that goes first lets its sprites go,
// so the schedule only ever reaches sprites that are alive and not removed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace eng::level {

class Sprite;

class AnimationSchedule {
public:
    AnimationSchedule() = default;
    AnimationSchedule(const AnimationSchedule&) = delete;
    AnimationSchedule& operator=(const AnimationSchedule&) = delete;
    ~AnimationSchedule();

    /// Plays a sprite from the next frame() on; a sprite another schedule played leaves
    /// that one. A removed sprite is not taken.
    void add(Sprite& sprite);
    /// Runs the updates due at engine frame `frame` (its time is Clock::msAt(frame)).
    /// Frames come one after another; after a gap every sprite is looked at again.
    void frame(std::int64_t frame);
    /// How many sprites it plays (removed and destroyed ones have left).
    std::size_t size() const { return playing_; }

private:
    friend class Sprite;
    /// A sprite's timing changed: it is looked at in the next frame().
    void wake(std::uint32_t slot);
    /// A sprite leaves (it is removed or destroyed).
    void drop(std::uint32_t slot);

    static constexpr std::uint32_t kRing = 64;  ///< frames ahead the ring holds (a power of two)
    static constexpr std::uint32_t kLater = kRing;     ///< list of sprites due beyond the ring
    static constexpr std::uint32_t kNext = kRing + 1;  ///< list of sprites to look at next frame
    static constexpr std::uint32_t kNone = UINT32_MAX;
    /// Slot.due of a sprite in the next-frame list; kNoFrame: in no list.
    static constexpr std::int64_t kLookNext = INT64_MIN;
    /// Slot.due of a sprite that follows a leader (in no list of its own).
    static constexpr std::int64_t kFollows = INT64_MIN + 1;

    struct Slot {
        Sprite* sprite = nullptr;  ///< null once it has left
        /// The frame its next step is due, which also says its list: the ring's list of
        /// that frame while it lies before windowEnd_, else the later list.
        std::int64_t due = INT64_MAX;
        std::uint32_t prev = kNone, next = kNone;
        std::uint32_t leader = kNone;  ///< whom it follows
        /// A leader's followers, linked through the sprites (Sprite::nextFollower_) so
        /// that a step reaches each with one load: those whose frames show by storing an
        /// index (Sprite::plainSteps_) apart from the others.
        Sprite* followers[2] = {nullptr, nullptr};
        bool hasFollowers() const { return followers[0] || followers[1]; }
    };
    std::uint32_t listOf(std::int64_t due) const {
        if (due == kLookNext) return kNext;
        return due < windowEnd_ ? static_cast<std::uint32_t>(due) & (kRing - 1) : kLater;
    }
    /// Puts a slot at the head of the list its due frame says.
    void link(std::uint32_t i, std::int64_t due);
    /// Takes a slot out of its list, or out of its leader's group; a leader's followers
    /// go their own way (looked at next frame).
    void unlink(std::uint32_t i);
    /// Updates every sprite of a list at frame `f` and files each under its next due frame.
    void run(std::uint32_t list, std::int64_t f);
    /// Puts every sprite in the next-frame list (the ring's window starting at frame `f`).
    void lookAtAll(std::int64_t f);

    std::vector<Slot> slots_;
    std::array<std::uint32_t, kRing + 2> heads_ = filled();
    /// The ring holds the sprites due before this frame: the end of the 64 frames (aligned)
    /// that the frame being run lies in.
    std::int64_t windowEnd_ = 0;
    std::int64_t expected_ = INT64_MIN;  ///< the frame the next frame() call should bring
    std::size_t playing_ = 0;

    static std::array<std::uint32_t, kRing + 2> filled() {
        std::array<std::uint32_t, kRing + 2> a{};
        a.fill(kNone);
        return a;
    }
};

}  // namespace eng::level
