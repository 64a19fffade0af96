/*
 * Adds the backdrop, the credits image and the box in that order, and gives both buttons a
 * cross-fade as action.
 */
#include "credits.h"

#include "classes/menu_navigation.h"
#include "core/image.h"
#include "libs/scene_names.h"

namespace zub {

void Credits::create(const eng::SceneParams&) {
    buildBackdrop(220);
    eng::newImage(&view(), "images/creditsText.png", 320, 470, 495, 190);
    buildBox([] { crossFadeTo(sceneName::kChapterSelect); }, "images/closeButton.png", [] { crossFadeTo(sceneName::kMainMenu); });
}

}  // namespace zub
