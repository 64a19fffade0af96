#include "level/animation_schedule.h"

#include <cassert>
#include <limits>

#include "core/clock.h"
#include "level/sprite.h"

namespace eng::level {

AnimationSchedule::~AnimationSchedule() {
    for (Slot& s : slots_)
        if (s.due == kFollows) s.sprite->takeTiming(*slots_[s.leader].sprite);
    for (Slot& s : slots_) {
        if (!s.sprite) continue;
        s.sprite->schedule_ = nullptr;
        s.sprite->nextFollower_ = nullptr;
    }
}

void AnimationSchedule::add(Sprite& sprite) {
    if (sprite.schedule_ == this || sprite.isRemoved()) return;
    if (sprite.schedule_) sprite.schedule_->drop(sprite.scheduleSlot_);
    const auto i = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{&sprite});
    sprite.schedule_ = this;
    sprite.scheduleSlot_ = i;
    ++playing_;
    link(i, kLookNext);
}

void AnimationSchedule::wake(std::uint32_t i) {
    if (slots_[i].due == kLookNext) return;
    unlink(i);
    link(i, kLookNext);
}

void AnimationSchedule::drop(std::uint32_t i) {
    Slot& s = slots_[i];
    if (!s.sprite) return;
    unlink(i);
    s.sprite->schedule_ = nullptr;
    s.sprite = nullptr;
    --playing_;
}

void AnimationSchedule::link(std::uint32_t i, std::int64_t due) {
    Slot& s = slots_[i];
    s.due = due;
    if (due == Sprite::kNoFrame) return;  // nothing plays: it waits for a wake
    const std::uint32_t list = listOf(due);
    s.prev = kNone;
    s.next = heads_[list];
    if (s.next != kNone) slots_[s.next].prev = i;
    heads_[list] = i;
}

void AnimationSchedule::unlink(std::uint32_t i) {
    Slot& s = slots_[i];
    if (s.due == kFollows) {
        Sprite* const sprite = s.sprite;
        sprite->takeTiming(*slots_[s.leader].sprite);
        // (Its list is the one it joined; setSequence() changes its steps just before it leaves.)
        Sprite** at = &slots_[s.leader].followers[0];
        while (*at && *at != sprite) at = &(*at)->nextFollower_;
        if (!*at) {
            at = &slots_[s.leader].followers[1];
            while (*at != sprite) at = &(*at)->nextFollower_;
        }
        *at = sprite->nextFollower_;
        sprite->nextFollower_ = nullptr;
        s.leader = kNone;
        s.due = Sprite::kNoFrame;
        return;
    }
    for (Sprite*& first : s.followers) {
        while (Sprite* const follower = first) {
            first = follower->nextFollower_;
            follower->nextFollower_ = nullptr;
            follower->takeTiming(*s.sprite);
            const std::uint32_t f = follower->scheduleSlot_;
            slots_[f].leader = kNone;
            link(f, kLookNext);
        }
    }
    if (s.due == Sprite::kNoFrame) return;
    if (s.prev != kNone) slots_[s.prev].next = s.next;
    else heads_[listOf(s.due)] = s.next;
    if (s.next != kNone) slots_[s.next].prev = s.prev;
    s.due = Sprite::kNoFrame;
}

void AnimationSchedule::run(std::uint32_t list, std::int64_t f) {
    const double nowMs = Clock::msAt(f);
    // The list is taken whole. Sprites that began together step together, so most of a
    // list goes on to one frame: those due when the first one is stay linked as they are
    // and the list moves there in one piece; the others are filed one by one.
    std::uint32_t head = heads_[list], tail = kNone;
    heads_[list] = kNone;
    std::int64_t together = Sprite::kNoFrame;
    // A step's due frame depends only on its start and duration, so it is worked out
    // again only when those differ from the sprite's before (NaN matches nothing).
    double lastStart = std::numeric_limits<double>::quiet_NaN(), lastMs = lastStart;
    std::int64_t lastDue = 0;
    Slot* const slots = slots_.data();  // (sprite updates store nothing the compiler must reload it for)
    std::uint32_t lead = kNone;         // the kept sprite before: others in step with it follow it
    for (std::uint32_t i = head; i != kNone;) {
        Slot& s = slots[i];
        const std::uint32_t next = s.next;
        Sprite& sprite = *s.sprite;
        // Its followers' timing is this, from before the update.
        const double start = sprite.stepStartMs_, ms = sprite.stepMs_;
        const std::size_t step = sprite.step_;
        const int stepped = sprite.step(nowMs);
        if (stepped == 1) {
            const std::size_t now = sprite.step_;
            for (Sprite* f = s.followers[0]; f; f = f->nextFollower_) f->frame_ = f->stepFrames_[now];
            for (Sprite* f = s.followers[1]; f; f = f->nextFollower_) f->setFrame(f->stepFrames_[now]);
        } else if (stepped != 0) {
            // Followers whose steps only store a frame index take what the update did: its
            // loops, whether it still plays, and the frame of the step it came to, if it
            // showed one. The others make the update themselves, from the leader's timing.
            const std::size_t now = sprite.step_;
            const int loops = sprite.loopsDone_;
            const bool playing = sprite.playing_;
            for (Sprite* f = s.followers[0]; f; f = f->nextFollower_) {
                f->loopsDone_ = loops;
                f->playing_ = playing;
                if (stepped == 2) f->frame_ = f->stepFrames_[now];
            }
            for (Sprite* f = s.followers[1]; f; f = f->nextFollower_) {
                f->setTiming(start, step, ms);
                f->step(nowMs);
            }
        }
        if (sprite.stepStartMs_ != lastStart || sprite.stepMs_ != lastMs) {
            lastStart = sprite.stepStartMs_;
            lastMs = sprite.stepMs_;
            lastDue = sprite.dueFrame();
            // After an update at `f` the step is never due at `f` itself.
            assert(lastDue > f);
        }
        bool kept = false;  // (a sprite with nothing to play leaves every list)
        if (lastDue != Sprite::kNoFrame) {
            if (together == Sprite::kNoFrame) together = lastDue;
            kept = lastDue == together;
        }
        if (kept && lead != kNone && !s.hasFollowers() && sprite.inStepWith(*slots[lead].sprite)) {
            // From now on it takes the steps of the one before.
            if (s.prev != kNone) slots[s.prev].next = next;
            else head = next;
            if (next != kNone) slots[next].prev = s.prev;
            s.due = kFollows;
            s.leader = lead;
            Sprite*& first = slots[lead].followers[sprite.plainSteps_ ? 0 : 1];
            sprite.nextFollower_ = first;
            first = &sprite;
        } else if (kept) {
            s.due = lastDue;
            tail = i;
            lead = i;
        } else {
            // Out of the list taken, then filed on its own.
            if (s.prev != kNone) slots[s.prev].next = next;
            else head = next;
            if (next != kNone) slots[next].prev = s.prev;
            link(i, lastDue);
        }
        i = next;
    }
    if (tail == kNone) return;
    const std::uint32_t to = listOf(together);
    slots[tail].next = heads_[to];
    if (heads_[to] != kNone) slots[heads_[to]].prev = tail;
    heads_[to] = head;
}

void AnimationSchedule::lookAtAll(std::int64_t f) {
    heads_ = filled();
    windowEnd_ = (f & ~static_cast<std::int64_t>(kRing - 1)) + kRing;
    for (Slot& s : slots_)
        if (s.due == kFollows) s.sprite->takeTiming(*slots_[s.leader].sprite);
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.due = Sprite::kNoFrame;
        s.leader = kNone;
        s.followers[0] = s.followers[1] = nullptr;
        if (!s.sprite) continue;
        s.sprite->nextFollower_ = nullptr;
        link(i, kLookNext);
    }
}

void AnimationSchedule::frame(std::int64_t f) {
    if (f != expected_) {
        // The first frame, or frames went by unseen: every sprite is looked at now.
        lookAtAll(f);
    } else if (f == windowEnd_) {
        // The ring comes round to a new window: sprites of the later list due in it move
        // in. Every one of them is due in this window or after it, as it was filed when
        // the window before had begun and was due beyond its end.
        windowEnd_ += kRing;
        for (std::uint32_t i = heads_[kLater]; i != kNone;) {
            Slot& s = slots_[i];
            const std::uint32_t next = s.next;
            if (s.due < windowEnd_) {
                if (s.prev != kNone) slots_[s.prev].next = next;
                else heads_[kLater] = next;
                if (next != kNone) slots_[next].prev = s.prev;
                link(i, s.due);
            }
            i = next;
        }
    }
    expected_ = f + 1;
    if (heads_[kNext] != kNone) run(kNext, f);
    const std::uint32_t due = static_cast<std::uint32_t>(f) & (kRing - 1);
    if (heads_[due] != kNone) run(due, f);
}

}  // namespace eng::level
