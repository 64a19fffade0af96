/*
 * Builds the shared layout in two steps and ties its buttons to the controller while the screen
 * shows. A derived scene calls buildBackdrop before buildBox, so that the box lies over the
 * background. buildBox also fills the buttons that didShow registers and willHide releases.
 */
#include "classes/title_screen.h"

#include "classes/click_button.h"
#include "classes/menu_navigation.h"
#include "classes/screen_buttons.h"
#include "core/engine.h"
#include "core/image.h"
#include "libs/databox.h"
#include "libs/sounds.h"
#include "libs/scene_names.h"

namespace zub {

void TitleScreen::buildBackdrop(double titleY) {
    eng::Group* g = &view();
    // Taller than the content area, so tall screens show no bars.
    eng::newImage(g, "Backgrounds/MainMenu.png", 320, 480, 640, 1386);
    const eng::Bounds safe = eng::engine().screen.safeArea();
    constexpr double kMoonW = 282, kMoonH = 207.5;
    // Images are placed by their centre, so half the size is added to bring the top-left corner
    // onto the safe area's: with xMin 0, x is 141.
    eng::newImage(g, "images/moonandclouds.png", safe.xMin + kMoonW / 2, safe.yMin + kMoonH / 2, kMoonW, kMoonH);
    eng::newImage(g, "images/MainMenuZubText.png", 320, titleY, 301, 257);
}

void TitleScreen::buildBox(std::function<void()> onPlay, const std::string& cornerFile,
                           std::function<void()> onCorner, SoundToggleDef::ShownHook onToggleShown) {
    eng::Group* g = &view();
    eng::newImage(g, "images/MainMenuBox.png", 320, 885, 171, 159);

    eng::ButtonDef play;
    play.defaultFile = "images/mainMenuPlayButton.png";
    play.width = 100;
    play.height = 50;
    // Play at 850 and the sound toggle at 920 lie 35 above and below the box's centre, 885.
    play_ = newClickButton(g, play, 320, 850, std::move(onPlay));

    eng::ButtonDef corner;
    corner.defaultFile = cornerFile;
    corner.width = 40;
    corner.height = 40;
    corner_ = newClickButton(g, corner, 610, 565, std::move(onCorner));

    toggle_.make(g, titleSoundToggle(320, 920, std::move(onToggleShown)));
}

void TitleScreen::didShow(const eng::SceneParams&) {
    eng::SceneManager& scenes = eng::engine().scenes();
    scenes.removeScene(sceneName::kSplash);
    // With the old scene removed, the next visit to the chapter select starts afresh.
    scenes.removeScene(sceneName::kChapterSelect);
    // The sound manager keeps the menu music going when it already plays.
    if (databox().getBool("isSoundOn")) sounds().playStream("menu_music");
    registerScreenButtons(buttons());
}

void TitleScreen::willHide() { releaseScreenButtons(); }

std::vector<eng::Ref<eng::Button>> TitleScreen::buttons() const {
    return {play_, corner_, toggle_.on, toggle_.off};
}

}  // namespace zub
