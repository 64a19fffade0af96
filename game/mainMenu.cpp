#include "mainMenu.h"

#include "classes/menu_navigation.h"
#include "libs/controller.h"
#include "libs/chapters.h"
#include "libs/databox.h"

namespace zub {

namespace {

void play() {
    if (!databox().getBool("isIntroShown")) {
        setCurrentChapter(chapters().front().code);
        crossFadeTo("game", 1);
    } else {
        crossFadeTo("menu");
    }
}

void selectForController(const eng::Ref<eng::Button>& shown) {
    if (controller().isActive()) controller().selectVisualButton(shown);
}

}  // namespace

void MainMenu::create(const eng::SceneParams&) {
    buildBackdrop(380);
    buildBox(play, "images/creditsButton.png", [] { crossFadeTo("credits"); }, selectForController);
}

}  // namespace zub
