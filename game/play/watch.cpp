// The end-level watch of the play scenes: its verdict, its timer, and the scene's side of
// it (what the watch sees, and carrying out what it decides).
#include "play/watch.h"

#include "core/engine.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/play_scene.h"

namespace zub {

WatchVerdict judge(const RoomRules& rules, const WatchSight& s) {
    WatchVerdict v;
    v.loss = rules.watchLoss && !s.launched && !s.levelOver && (s.noMarkers || s.noTime);
    const bool mayPlay = rules.sendBackNeedsPlay ? !s.levelOver : true;
    v.sendBack = !v.loss && mayPlay && s.zubLiesStill && s.launched && !s.sendBackPending;
    v.resume = rules.watchResume && s.waitingForResume && s.resumeAsked;
    return v;
}

void EndLevelWatch::start(eng::OwnerId owner, std::function<void()> check) {
    timer_ = eng::engine().timers.performWithDelay(
        kPeriodMs, [check = std::move(check)](const eng::TimerEvent&) { check(); }, 0, owner);
}

void EndLevelWatch::cancel() {
    if (timer_) eng::engine().timers.cancel(timer_);
    timer_ = {};
}

void PlayScene::endLevelCheck() {
    WatchSight sight;
    sight.launched = state.isLaunched;
    sight.levelOver = state.isLevelOver;
    sight.noMarkers = jumpObject.empty();
    sight.noTime = clock.secondsLeft == 0;
    if (eng::level::Node* z = zub.node.get()) {
        const eng::physics::Body body = world_.bodyOf(*z);
        // A Zub launched in this frame has its push still waiting for the physics step,
        // which runs after the timers: it is about to move, not lying still.
        sight.zubLiesStill = body && body.isActive() && !body.hasPendingPush() &&
                             body.linearVelocity().length() < EndLevelWatch::kStillSpeed;
    }
    sight.sendBackPending = state.isSendBackPending;
    sight.waitingForResume = state.waitingForResume;
    sight.resumeAsked = sight.waitingForResume && databox().getBool("isResume");

    const WatchVerdict verdict = judge(rules_, sight);
    if (verdict.loss) {
        endLevelWatch.cancel();
        clock.pause();
        clock.removeClock();
        endLevelPopup->show(lossRecord());
    }
    if (verdict.sendBack) {
        state.isSendBackPending = true;
        after(EndLevelWatch::kSendBackMs, [this] { sendBack(); });
    }
    if (verdict.resume) {
        clock.resume();
        state.waitingForResume = false;
        if (rules_.resumeRestoresClock) clock.setClockOpacity(1);
        if (rules_.resumePrintsValue) eng::print("true");
    }
}

void PlayScene::sendBack() {
    eng::level::Node* z = zub.node.get();
    if (!z || !state.hasLaunchPoint) return;
    z->setPosition(state.launchX, state.launchY);
    sounds().play("sendBack");
}

}  // namespace zub
