// The end-level watch, run every 500 ms: it declares a loss when Zub rests with no jump
// marker or no time left, sends a Zub that lies still away from any perch back to its
// launch point, and resumes the countdown once the panel that halted the level has let
// it go (the resume handshake).
#include "core/engine.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/play_scene.h"

namespace zub {

namespace {
constexpr double kSendBackMs = 800;
constexpr double kStillSpeed = 0.1;  // content units per second
}  // namespace

void PlayScene::endLevelCheck() {
    const bool lost = rules_.watchLoss && !state.isLaunched && !state.isLevelOver &&
                      (jumpObject.empty() || clock.secondsLeft == 0);
    if (lost) {
        cancelWatch();
        clock.pause();
        clock.removeClock();
        endLevelPopup->show(lossRecord());
    } else if (rules_.sendBackNeedsPlay ? !state.isLevelOver : true) {
        eng::level::Node* z = zub.get();
        eng::physics::Body body = z ? world_.bodyOf(*z) : eng::physics::Body();
        // A Zub launched in this frame has its push still waiting for the physics step,
        // which runs after the timers: it is about to move, not lying still.
        const bool still = !body.hasPendingPush() && body.linearVelocity().length() < kStillSpeed;
        if (z && body && body.isActive() && state.isLaunched && !state.isSendBackPending && still) {
            state.isSendBackPending = true;
            after(kSendBackMs, [this] { sendBack(); });
        }
    }
    if (rules_.watchResume && state.waitingForResume && databox().getBool("isResume")) {
        clock.resume();
        state.waitingForResume = false;
        if (rules_.resumeRestoresClock) clock.setClockOpacity(1);
        if (rules_.resumePrintsValue) eng::print("true");
    }
}

void PlayScene::sendBack() {
    eng::level::Node* z = zub.get();
    if (!z || !state.hasLaunchPoint) return;
    z->setPosition(state.launchX, state.launchY);
    sounds().play("sendBack");
}

}  // namespace zub
