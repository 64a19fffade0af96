#include "game.h"

#include <any>

#include "core/engine.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/scene_names.h"
#include "play/score.h"

namespace zub {

namespace {

/// The levels that bring something new show a help panel on their first play.
bool hasHelpPanel(const std::string& chapter, int levelId) { return !chapterOf(chapter).helpImage(levelId).empty(); }

}  // namespace

Game::Game() : PlayScene(levelRules()) {}

void Game::create(const eng::SceneParams& params) {
    if (const auto code = levelOf(params)) {
        chapter = code->chapter;
        levelId = code->level;
    } else {
        eng::diag("game: entered without a level number; playing level 1");
        chapter = currentChapter();
        levelId = 1;
    }
    // The panels over the level: the popup and the pause panel; on a first play the
    // intro, and the level's help panel until it has been seen. All but the popup start
    // the physics world again when they let the level go.
    auto startPhysics = [this] { world().start(); };
    endLevelPopup = newEndLevelPopup({&view(), levelId, true});
    sidebar = newSidebar({&view(), levelId, {}, startPhysics});
    ensureRecord();
    awardTimes = awardTimesFor(chapter);
    if (!databox().getBool("isIntroShown")) intro = newIntro({&view(), levelId, startPhysics});
    if (!databox().getBool(chapter + std::to_string(levelId) + "helpScreen") && hasHelpPanel(chapter, levelId))
        help = newHelp({&view(), chapter, levelId, startPhysics});
}

void Game::willShow(const eng::SceneParams&) {
    if (!loadDocument(documentPath(""), {"zub", "MFblueRing", "topWall", "leftWall", "rightWall"}, true)) return;
    startClock(kClockSeconds);
    MFbigRedRing = levelRoot->findByName("MFbigRedRing");
    jumpObject.clear();
    orbLeft.clear();
    driftClouds();
    makePauseButton();
    setUpZub("DEMO");
    fitWalls();
    blinkGateway();
    gatherJumpMarkers();
    gatherOrbs(true);
}

void Game::didShow(const eng::SceneParams&) {
    discardMenus();
    if (!isPlayable()) return;
    startPlay();
    // A first play starts halted under its panel, with the clock hidden.
    if (Intro* i = intro.get(); i && !databox().getBool("isIntroShown")) {
        halt(true);
        i->show();
    }
    if (Help* h = help.get()) {
        halt(true);
        h->show();
    }
}

bool Game::isPanelOpen() const {
    const Intro* i = intro.get();
    const Help* h = help.get();
    return PlayScene::isPanelOpen() || (i && i->isOpen()) || (h && h->isOpen());
}

void Game::didHide() {
    // Left once the transition has run: Zub and its pieces, the clock and the pause
    // button, the watch, the level, then the physics world and the scene's delays.
    zub.destroyTrail();
    if (zub.node) zub.removeWeld();
    removeZub();
    removeHud();
    cancelWatch();
    removeLevelRoot();
    world().stop();
    cancelPending();
}

}  // namespace zub
