// The play core's life: the physics world and effect descriptions of an entry, the set-up
// steps the scenes call before and after they show, halting, and the leaving steps.
#include "play/play_scene.h"

#include <any>
#include <cmath>

#include "core/engine.h"
#include "base/context.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "play/score.h"
#include "libs/scene_names.h"
#include "classes/menu_navigation.h"
#include "mydata.h"
#include "play/play_log.h"

namespace zub {

namespace {

constexpr double kScale = 60;            // content units per metre
constexpr double kGravityY = 9.8;        // metres per second squared, down the screen
constexpr double kGatewayBlinkMs = 15000;
constexpr double kWallHeight = 1400;

/// Every animation Zub needs in every document.
const char* const kZubAnimations[] = {"wait", "wait-B", "wait-R", "wait-Y", "shoot", "shoot-B", "shoot-R", "shoot-Y"};

}  // namespace

PlayScene::PlayScene(RoomRules rules) : rules_(rules) {
    // Every entry starts a fresh world with the game's settings, before the scene is created.
    world_.setScale(kScale);
    world_.setGravity(0, kGravityY);
    world_.start();
    explosion_ = eng::particles::loadPex("emitters/explosion.pex", "emitters/texture.png");
    // Every effect play can make is decoded now, not on its first play inside a frame
    // (a launch, a contact callback, the end-level popup).
    sounds().preload({"first_launch", "launch", "green_orb", "sendBack", "pause", "click", "award", "win", "fail"});
}

// Hiding the pad play and stopping the follower are repeated here for a scene destroyed without
// removeZub: both reach into this object, the follower through a callback that captures `this`.
PlayScene::~PlayScene() {
    PadPlay::hide(*this);
    zub.stopFollower();
}

// A panel that was never made, or is already gone, counts as closed.
bool PlayScene::isPanelOpen() const {
    const EndLevelPopup* popup = endLevelPopup.get();
    const Sidebar* pause = sidebar.get();
    return (popup && popup->isOpen()) || (pause && pause->isOpen());
}

bool PlayScene::acceptsPad() const { return isPlayable() && !isPanelOpen() && !isHelpDeckShown(); }

// Orbs that no longer exist are skipped, so a position in this list can differ from the orb's
// index in `zub.orbObject`, which is the index pickOrb is given.
std::vector<eng::DisplayObject*> PlayScene::padOrbs() const {
    std::vector<eng::DisplayObject*> orbs;
    for (const NodeRef& orb : zub.orbObject)
        if (eng::level::Node* o = orb.get()) orbs.push_back(o);
    return orbs;
}

std::string PlayScene::documentPath(const std::string& suffix) const {
    return "levels/" + chapter + std::to_string(levelId) + suffix + ".json";
}

// Checks run in order and the first problem ends the load. After false, `levelRoot` is empty and a
// scene change is under way, so the caller must not go on to the set-up steps that dereference it.
bool PlayScene::loadDocument(const std::string& path, const std::vector<std::string>& requiredNodes, bool usesOrbs) {
    eng::level::LoadOptions options;
    options.parent = &view();
    options.world = &world_;
    eng::level::LoadResult loaded = eng::level::load(path, options);
    if (!loaded.root) {
        leaveBrokenLevel(loaded.error().empty() ? path + ": the document could not be loaded" : loaded.error());
        return false;
    }
    // Kept before the checks, so that leaveBrokenLevel can take the half-accepted level out of the
    // view.
    levelRoot = loaded.root;
    eng::level::Level& root = *levelRoot;

    auto missing = [&](const std::string& what) {
        leaveBrokenLevel(path + ": " + what);
        return false;
    };
    for (const std::string& name : requiredNodes)
        if (!root.findByName(name)) return missing("the required node \"" + name + "\" is missing");
    // A document without "zub" passes this check; its absence is reported only when
    // `requiredNodes` lists it, which a scene that calls lookUpZub needs.
    if (NodeRef z = root.findByName("zub")) {
        for (const char* anim : kZubAnimations)
            if (!z->hasAnimation(anim)) return missing("\"zub\" has no animation \"" + std::string(anim) + "\"");
    }
    if (usesOrbs && !root.listByTags({"ORB"}).empty() && !root.findByName("MFOrbBox"))
        return missing("power orbs without the node \"MFOrbBox\"");
    // Only entries are followed to their partners: a missing portalEntry1 does not stop the check
    // of portalEntry2, and an exit without an entry is not reported.
    for (int n = 1; n <= 2; ++n) {
        const std::string num = std::to_string(n);
        if (!root.findByName("portalEntry" + num)) continue;
        if (!root.findByName("portalExit" + num)) return missing("portalEntry" + num + " has no portalExit" + num);
        if (rules_.portal == PortalKind::OntoBase && !root.findByName("portalExitBase" + num))
            return missing("portalEntry" + num + " has no portalExitBase" + num);
    }
    return true;
}

void PlayScene::leaveBrokenLevel(const std::string& why) {
    // Marks the scene unplayable at once, since it stays alive while the cross-fade runs.
    broken_ = true;
    if (eng::level::Level* r = levelRoot.get()) r->removeSelf();
    levelRoot.reset();
    eng::SceneManager& scenes = eng::engine().scenes();
    const std::string back = scenes.isRegistered(sceneName::kLevelSelect) ? sceneName::kLevelSelect : sceneName::kMainMenu;
    eng::diag(sceneName() + ": " + why + "; back to " + back);
    crossFadeTo(back);
}

// Without room parameters the entry still goes on, with the values PlayState starts with: level 1,
// no time left and no orb entries.
void PlayScene::createRoom(const eng::SceneParams& params) {
    chapter = currentChapter();
    if (const RoomParams* p = roomParamsOf(params)) {
        timeLeft = p->timeLeft;
        levelId = p->levelId;
        orbLeft = p->orbLeft;
    } else {
        eng::diag(sceneName() + ": entered without room parameters");
    }
    // Both panels are given `levelId`, so they are made after the parameters have been read.
    endLevelPopup = newEndLevelPopup({&view(), levelId});
    sidebar = newSidebar({&view(), levelId, [] { controller().setVisualButtons(); }, [this] { world_.start(); }});
}

void PlayScene::ensureRecord() { ensureLevelRecord({chapter, levelId}); }

void PlayScene::startClock(int seconds) { clock.start(seconds, owner(), viewRef()); }

void PlayScene::driftClouds() {
    eng::Random& rnd = eng::engine().random;
    auto drift = [&](const char* name, double sign) {
        NodeRef cloud = levelRoot->findByName(name);
        if (!cloud) return;
        // The tween runs the full clock time after this delay, so a cloud may finish up to 500 ms
        // after the clock's span.
        const double delay = rnd.range(1, 500);
        const double rise = rnd.range(1, 250);
        const double shift = rnd.range(-250, 250);
        eng::TweenDef def;
        def.time = kClockSeconds * 1000.0;
        def.delay = delay;
        def.easing = eng::Easing::OutInQuad;
        def.to.alpha = 0;
        // Screen y grows downwards, so subtracting lifts the cloud: from y 200 with a rise of 50
        // it ends at 150.
        def.to.y = cloud->y - rise;
        def.to.x = cloud->x + sign * shift;
        def.owner = owner();
        eng::engine().tweens.to(cloud, def);
    };
    drift("MFbigCloud", 1);
    drift("MFsmallCloud", -1);
}

// The pause panel must exist before this is called: it is brought in front of the new button here
// and shown on release.
void PlayScene::makePauseButton() {
    eng::ButtonDef def;
    def.defaultFile = "images/MFmenuBox.png";
    def.width = 83;
    def.height = 45;
    def.id = "PauseButton";
    def.onRelease = [this](eng::Button&) {
        sounds().play("pause");
        halt(false);
        sidebar->show();
    };
    PauseButton = eng::newButton(&view(), std::move(def), 580, 40);
    sidebar->toFront();
}

// Stops the countdown and the physics together. Storing false drops a true left by an earlier
// resume, so the handshake starts afresh; until it is done, `waitingForResume` also keeps
// isZubResting false.
void PlayScene::halt(bool hideClock) {
    clock.pause();
    state.waitingForResume = true;
    world_.pause();
    databox().set("isResume", false);
    if (hideClock) clock.setClockOpacity(0);
}

// Needs a loaded level that contains Zub, because the contact listener is bound to the node
// itself.
void PlayScene::lookUpZub() {
    zub.lookUp(*levelRoot);
    attachTouch();
    preCollisionId_ =
        world_.addPreCollisionListener(*zub.node, [this](eng::physics::PreCollisionEvent& e) { preCollision(e); });
}

void PlayScene::setUpZub(const std::string& hintTag) {
    lookUpZub();
    auto hints = levelRoot->listByTags({hintTag});
    demo = hints.empty() ? NodeRef() : hints.front();
    zub.hideAlert();
    zub.makeTrail(rules_.trail, *levelRoot);
    zub.startFollower([this] { startRotation(); });
    flightPath_.prepare(view());
    if (NodeRef hint = demo) hint->isVisible = !databox().getBool("isHelpShown");
    goalGlow_.light(*levelRoot);
    if (PlayLog* log = playLog()) log->pushes.clear();
    PadPlay::show(*this);
}

// With a safe area starting at y -40, the top wall goes to -40 and the side walls to 40 units
// above the content's middle. Walls the document lacks are skipped.
void PlayScene::fitWalls() {
    const eng::Bounds safe = eng::engine().screen.safeArea();
    if (NodeRef top = levelRoot->findByName("topWall")) top->y = safe.yMin;
    for (const char* side : {"leftWall", "rightWall"}) {
        if (NodeRef wall = levelRoot->findByName(side)) {
            wall->setHeight(kWallHeight);
            wall->y = eng::Screen::kContentHeight / 2 + safe.yMin;
        }
    }
}

void PlayScene::blinkGateway() {
    if (NodeRef gateway = levelRoot->findByName("gateway")) eng::engine().tweens.blink(gateway, kGatewayBlinkMs, owner());
}

void PlayScene::gatherJumpMarkers() {
    for (const NodeRef& marker : levelRoot->listByTags({"JUMP"}))
        if (NodeRef found = levelRoot->findByName(marker->uniqueName())) jumpObject.push_back(found);
}

// Appends to the lists without clearing them. Pass false when the room parameters have filled
// `orbLeft`: a carried {1, 0} with two orbs would otherwise grow to {1, 0, 1, 1}.
void PlayScene::gatherOrbs(bool recordOrbLeft) {
    auto orbs = levelRoot->listByTags({"ORB"});
    if (orbs.empty()) return;
    zub.MFOrbBox = levelRoot->findByName("MFOrbBox");
    for (const NodeRef& tagged : orbs) {
        NodeRef orb = levelRoot->findByName(tagged->uniqueName());
        if (!orb) continue;
        // Taken before the push, so it is the orb's own position: the third orb found gets 2. An
        // orb that is not found uses up no index.
        const std::size_t index = zub.orbObject.size();
        zub.orbObject.push_back(orb);
        orb->touchListener = [this, orb, index](eng::TouchEvent&) { return pickOrb(orb, index); };
        if (recordOrbLeft) orbLeft.push_back(1);
    }
}

void PlayScene::discardMenus() {
    eng::SceneManager& scenes = eng::engine().scenes();
    scenes.removeScene(sceneName::kLevelSelect);
    scenes.removeScene(sceneName::kChapterSelect);
}

void PlayScene::startPlay() {
    playMusic();
    endLevelWatch.start(owner(), [this] { endLevelCheck(); });
}

void PlayScene::playMusic() {
    if (!databox().getBool("isSoundOn")) return;
    sounds().playStream(chapterOf(chapter).music);
}

// ---- leaving ----

void PlayScene::removeZub() {
    // The pad play lets go first, because padZub hands it a plain pointer to the node removed
    // next.
    PadPlay::hide(*this);
    zub.removeNode(world_);
    preCollisionId_ = 0;
    zub.stopFollower();
}

// The level and physics go first, then Zub's pieces, Zub and the HUD. Pending work is cancelled
// last, so that delays or tweens started under the scene's owner id by an earlier step end too.
void PlayScene::leaveRoom() {
    removeLevelRoot();
    world_.stop();
    zub.destroyTrail();
    zub.removeRingAndOrbBox(true);
    zub.removeAlert();
    zub.removeWeld();
    removeZub();
    removeHud();
    cancelWatch();
    cancelPending();
}

// Can be called again: the button reference is emptied after the first removal.
void PlayScene::removeHud() {
    if (eng::Button* b = PauseButton.get()) b->removeSelf();
    PauseButton.reset();
    clock.cancel();
}

void PlayScene::cancelWatch() { endLevelWatch.cancel(); }

// From here isPlayable is false, and steps that dereference `levelRoot`, such as driftClouds or
// fitWalls, must not run.
void PlayScene::removeLevelRoot() {
    if (eng::level::Level* r = levelRoot.get()) r->removeSelf();
    levelRoot.reset();
}

void PlayScene::cancelPending() {
    eng::engine().timers.cancelOwner(owner());
    eng::engine().tweens.cancelOwner(owner());
}

}  // namespace zub
