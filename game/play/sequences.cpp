// The three ways a play ends (death, the goal, the hand-over at the gateway) and the room
// portal, which sets Zub down on the base under its exit. Each sequence marks the level
// over at once and finishes after a delay of the scene; the room variants come from the
// scene's RoomRules.
#include <any>

#include "core/engine.h"
#include "libs/databox.h"
#include "play/play_scene.h"
#include "play/score.h"
#include "libs/scene_names.h"

namespace zub {

namespace {

using eng::physics::PreCollisionEvent;

constexpr double kSequenceMs = 1000;
constexpr double kExplosionMs = 100;
constexpr double kPortalMs = 100;

}  // namespace

void PlayScene::death(PreCollisionEvent& e) {
    eng::level::Node& z = *zub.node;
    // Zub passes into the deadly node, which takes no further contact.
    e.contact.disable();
    e.otherBody.setSensor(true);
    // The burst starts with Zub's fade, where Zub is.
    eng::Ref<eng::particles::Emitter> burst;
    if (explosion_) {
        eng::Group* parent = z.parent() ? z.parent() : levelRoot.get();
        burst = eng::particles::newEmitter(parent, *explosion_);
    }
    eng::TweenDef fade;
    fade.to.xScale = z.xScale * 4;
    fade.to.yScale = z.yScale * 4;
    fade.to.alpha = 0;
    fade.time = 800;
    fade.owner = owner();
    fade.onStart = [this, burst] {
        eng::particles::Emitter* b = burst.get();
        eng::level::Node* zz = zub.node.get();
        if (!b || !zz) return;
        b->setPosition(zz->x, zz->y);
        b->start();
    };
    eng::engine().tweens.to(zub.node, fade);
    after(kExplosionMs, [burst] {
        if (eng::particles::Emitter* b = burst.get()) b->stop();
    });
    // Play stops where it is; the popup shows the loss when the fade has run.
    if (zub.trail) zub.trail->stop();
    world_.pause();
    if (rules_.deathRemovesRingAndOrbBox) zub.removeRingAndOrbBox(true);
    state.isLevelOver = true;
    if (rules_.deathPausesCountdownAtContact) clock.pause();
    after(kSequenceMs, [this] {
        clock.pause();
        clock.removeClock();
        endLevelPopup->show(lossRecord());
    });
}

void PlayScene::handOver(PreCollisionEvent& e) {
    e.contact.disable();
    e.otherBody.setSensor(true);
    state.isLevelOver = true;
    if (rules_.handOverPausesPhysics) world_.pause();
    after(kSequenceMs, [this] { finishHandOver(); });
}

void PlayScene::finishHandOver() {
    // Everything of the level's play goes before the room is entered.
    world_.stop();
    zub.destroyTrail();
    zub.removeRingAndOrbBox(!rules_.handOverKeepsOrbBox);
    if (eng::level::Node* big = MFbigRedRing.get()) big->removeSelf();
    MFbigRedRing.reset();
    removeZub();
    removeHud();
    // The level scene goes; its watch and delays end with it.
    eng::SceneManager& scenes = eng::engine().scenes();
    scenes.removeScene(sceneName::kLevel);
    RoomParams params{levelId, clock.secondsLeft, orbLeft};
    scenes.gotoScene(levelId == kBossRoomLevel ? sceneName::kBossRoom : sceneName::kSkyRoom, {eng::Effect::SlideLeft, 800, params});
}

void PlayScene::goal(PreCollisionEvent& e) {
    // Zub passes into the goal, which swells and fades out.
    e.contact.disable();
    e.otherBody.setSensor(true);
    eng::TweenDef out;
    if (eng::DisplayObject* g = e.other.get()) {
        out.to.xScale = g->xScale * 4;
        out.to.yScale = g->yScale * 4;
    }
    out.to.alpha = 0;
    out.time = 500;
    out.owner = owner();
    eng::engine().tweens.to(e.other, out);
    if (rules_.printWin) eng::print(" You WIN !! ");
    state.isLevelOver = true;
    // The unlock writes the store: right after the physics step, not inside its callback.
    if (rules_.goalScores) world_.afterStep([code = LevelCode{chapter, levelId}] { unlockAfterGoal(code); });
    after(kSequenceMs, [this] { finishGoal(); });
}

void PlayScene::finishGoal() {
    world_.pause();
    if (zub.trail) zub.trail->stop();
    clock.pause();
    clock.removeClock();
    if (!rules_.goalScores) {
        // The sky room's goal: a time above the clock's selects the popup's return layout.
        endLevelPopup->show(Outcome{false, std::nullopt, kSkyRoomGoalTime, std::nullopt});
        return;
    }
    const int left = static_cast<int>(clock.secondsLeft);
    if (verifyScore()) {
        endLevelPopup->show(Outcome{true, levelId, left, left});
    } else {
        const int best = wholeSeconds(databox().getNumber(LevelCode{chapter, levelId}.text(), 0));
        endLevelPopup->show(Outcome{false, levelId, left, best});
    }
}

bool PlayScene::verifyScore() {
    return zub::verifyScore(chapter, levelId, static_cast<int>(clock.secondsLeft), awardTimes);
}

void PlayScene::roomPortal(int number) {
    const std::string num = std::to_string(number);
    NodeRef exit = levelRoot->findByName("portalExit" + num);
    NodeRef base = levelRoot->findByName("portalExitBase" + num);
    state.currentPortalExit = exit;
    after(kPortalMs, [this, exit, base] {
        eng::level::Node* x = exit.get();
        if (!x || !base) return;
        // The exit is used up: hidden and lowered under its place; Zub stands on its base.
        x->isVisible = false;
        x->y += x->height() + 50;
        reset(base, x->x);
    });
}

}  // namespace zub
