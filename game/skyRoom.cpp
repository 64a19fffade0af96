/*
 * Runs a room on PlayScene's machinery: willShow loads the document and sets Zub up, didShow
 * starts play if isPlayable() agrees, and willHide leaves.
 */
#include "skyRoom.h"

#include "core/engine.h"

namespace zub {

SkyRoom::SkyRoom() : PlayScene(skyRoomRules()) {}

void SkyRoom::create(const eng::SceneParams& params) { createRoom(params); }

void SkyRoom::willShow(const eng::SceneParams&) {
    // Stops here on a failed load, since levelRoot is used below.
    if (!loadDocument(documentPath("-2"), {"zub", "MFblueRing"}, false)) return;
    // No clock; secondsLeft stays at positive infinity.
    MFbigRedRing = levelRoot->findByName("MFbigRedRing");
    jumpObject.clear();
    setUpZub("INTRO");
}

void SkyRoom::didShow(const eng::SceneParams&) {
    discardMenus();
    if (!isPlayable()) return;
    startPlay();
}

void SkyRoom::willHide() { leaveRoom(); }

}  // namespace zub
