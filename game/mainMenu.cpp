/*
 * Builds the title screen's backdrop and button box, passing in what Play, the corner button and
 * the sound toggle do.
 */
#include "mainMenu.h"

#include "classes/menu_navigation.h"
#include "libs/controller.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/scene_names.h"

namespace zub {

namespace {

void play() {
    // Read at each press, not when the menu is built, so the choice follows the intro flag as it
    // stands then.
    if (!databox().getBool("isIntroShown")) {
        const std::string first = chapters().front().code;
        setCurrentChapter(first);
        crossFadeTo(sceneName::kLevel, levelParams({first, 1}));
    } else {
        crossFadeTo(sceneName::kChapterSelect);
    }
}

void selectForController(const eng::Ref<eng::Button>& shown) {
    if (controller().isActive()) controller().selectVisualButton(shown);
}

}  // namespace

void MainMenu::create(const eng::SceneParams&) {
    buildBackdrop(380);
    buildBox(play, "images/creditsButton.png", [] { crossFadeTo(sceneName::kCredits); }, selectForController);
}

}  // namespace zub
