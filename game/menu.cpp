/*
 * Builds the chapter select and routes its taps. A chapter button stores its code and fades to the
 * level select, while the coming-soon button counts taps in a shared cell and leaves the decision
 * to a delayed check. The buttons collected in create are registered in didShow and released in
 * willHide, so create has to run first.
 */
#include "menu.h"

#include <string>

#include "classes/click_button.h"
#include "classes/menu_navigation.h"
#include "classes/screen_buttons.h"
#include "core/engine.h"
#include "core/image.h"
#include "levelselect.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/scene_names.h"

namespace zub {

namespace {

eng::ButtonDef imageButton(const char* file, double w, double h, const char* overFile = "") {
    eng::ButtonDef def;
    def.defaultFile = file;
    def.overFile = overFile;
    def.width = w;
    def.height = h;
    return def;
}

// No scene parameter is passed, so the chosen chapter travels only through the stored current
// chapter, which is set before the fade begins.
void openChapter(const char* code) {
    setCurrentChapter(code);
    crossFadeTo(sceneName::kLevelSelect);
}

/// One tap's check; runs whether or not the chapter select is still showing.
void checkHiddenChapter(int& taps) {
    const auto m24 = databox().number("M24");
    // A missing or zero M24 fails the test. The first tap's check fires 2000 ms after it, so six
    // taps inside that time pass; with only four by then, the count drops to 0 and the next taps
    // start over.
    if (m24 && *m24 > 0 && taps >= ChapterSelect::kTapsNeeded) {
        setCurrentChapter("F");
        // The other taps' checks are still pending; with the count back at 0 they fail instead of
        // starting the level again.
        taps = 0;
        crossFadeTo(sceneName::kLevel, levelParams({"F", 1}));
    } else {
        taps = 0;
    }
}

}  // namespace

void ChapterSelect::create(const eng::SceneParams&) {
    eng::Group* g = &view();
    eng::newImage(g, "Backgrounds/ChapterSelect.png", 320, 480, 640, 1386);
    eng::newImage(g, "images/MainMenuZubText.png", 430, 60, 180, 154);
    eng::newImage(g, "images/zub@2x.png", 560, 45, 87, 172);

    buttons_.push_back(newClickButton(g, imageButton("images/ChapterSelectMysticForestButton.png", 195, 221), 170,
                                      310, [] { openChapter("M"); }));
    buttons_.push_back(newClickButton(g, imageButton("images/ChapterSelectSwampButton.png", 195, 220), 170, 580,
                                      [] { openChapter("S"); }));
    buttons_.push_back(newClickButton(g, imageButton("images/ChapterSelectCastleButton.png", 195, 220), 460, 310,
                                      [] { openChapter("C"); }));
    buttons_.push_back(newClickButton(g,
                                      imageButton("images/ChapterSelectComingSoonButton.png", 195, 222,
                                                  "images/ChapterSelectComingSoonButtonOver.png"),
                                      460, 580, [this] { tapComingSoon(); }));
    buttons_.push_back(newClickButton(g, imageButton("images/ChapterSelectBackButton.png", 171, 90), 320, 850,
                                      [] { crossFadeTo(sceneName::kMainMenu); }));

    // Each chapter's count of awards, under its button: a star and "5 / 24".
    const struct {
        const char* code;
        double x, y;
    } counts[] = {{"M", 170, 310}, {"S", 170, 580}, {"C", 460, 310}};
    // For "M" the line sits at y = 310 + 135 = 445, with the star at x = 128 and the text starting
    // at x = 148.
    for (const auto& c : counts) {
        // The total comes from the chapter's own level count, so the text follows a change in the
        // number of levels.
        const int levels = chapterOf(c.code).levelCount();
        const double y = c.y + kCountBelow;
        eng::newImage(g, "images/LevelSelectStar.png", c.x - 42, y, 30, 30);
        auto text = eng::newText(g, std::to_string(LevelSelect::starCount(c.code)) + " / " + std::to_string(levels),
                                 c.x - 22, y, eng::TextStyle{"bold", 24}, eng::Color{1, 1, 1, 1});
        // Pins the left edge, so a longer count grows to the right, away from the star.
        text->anchorX = 0;
        awardCounts_.push_back(text);
    }
}

// Counts the tap at once but judges it only when the delay has run out, so a check sees the taps
// made after its own as well.
void ChapterSelect::tapComingSoon() {
    ++*taps_;
    // Unowned on purpose: the check outlives the scene and holds only the shared count.
    eng::engine().timers.performWithDelay(
        kTapCheckMs, [taps = taps_](const eng::TimerEvent&) { checkHiddenChapter(*taps); }, 1, 0);
}

void ChapterSelect::didShow(const eng::SceneParams&) {
    eng::SceneManager& scenes = eng::engine().scenes();
    // Done only once this screen has shown, because the scene being removed may be the one it was
    // entered from, such as the main menu.
    scenes.removeScene(sceneName::kMainMenu);
    scenes.removeScene(sceneName::kLevelSelect);
    scenes.removeScene(sceneName::kLevel);
    registerScreenButtons(buttons_);
}

// Undoes the registration made in didShow, before the screen goes away.
void ChapterSelect::willHide() { releaseScreenButtons(); }

}  // namespace zub
