#include "classes/sidebar.h"

#include <any>

#include "core/console.h"
#include "core/engine.h"
#include "libs/controller.h"
#include "mydata.h"
#include "libs/scene_names.h"
#include "classes/menu_navigation.h"

namespace zub {

namespace {

// Places relative to the panel's centre, which rests on the content centre (320, 480).
// The background sits on the lower edge of the screen (moved down with it on a tall
// phone); the caption hangs from the top edge of the content with the row of buttons just
// below it.
constexpr double kCentreY = 480;
constexpr double kCaptionTop = 16 - kCentreY;
constexpr double kRowY = 132 - kCentreY;
constexpr double kRowGap = 28;
constexpr double kBackgroundY = 960 - kCentreY - 667.0 / 2;

}  // namespace

Sidebar::Sidebar(SidebarParams params) : Panel(params.g), params_(std::move(params)) { name = "sidebar"; }

void Sidebar::build() {
    // Made with its centre on the left edge of the content, from where the first show slides it in.
    setPosition(0, kCentreY);
    mydata();

    background = eng::newImage(this, "images/PauseScreen.png", 0, kBackgroundY, 640, 667);
    placeOnEveryResize([this] { background->y = kBackgroundY + screenDrop(); });
    help = newPanelButton(this, "images/HelpButton.png", 64, 124, [] { mydata().showDeck(); });
    sound.make(this, panelSoundToggle(params_.levelId));
    menu = newPanelButton(this, "images/MenuButton.png", 63, 123,
                          [] { crossFadeTo(sceneName::kLevelSelect); });
    restart = newPanelButton(this, "images/RestartButton.png", 87, 124, [this] {
        const std::optional<int>& level = params_.levelId;
        eng::print("params=" + (level ? std::to_string(*level) : std::string()));
        eng::engine().scenes().gotoScene(sceneName::kReload, {eng::Effect::None, 0, level ? levelParams({currentChapter(), *level}) : eng::SceneParams()});
    });
    resume = newPanelButton(this, "images/ResumeButton.png", 93, 124, [this] {
        hide();
        releaseLevel(params_.startPhysics);
    });
    layoutRow({{help}, {sound.on, sound.off}, {menu}, {restart}, {resume}}, kRowY, kRowGap);

    const std::string text = "Level " + (params_.levelId ? std::to_string(*params_.levelId) : std::string());
    caption = eng::newText(this, text, 0, kCaptionTop, {"bold", 32});
    caption->anchorY = 0;

    isVisible = false;
}

std::vector<eng::Ref<eng::Button>> Sidebar::buttons() const {
    return {menu, restart, resume, help, sound.on, sound.off};
}

void Sidebar::show() {
    showOverShade();
    controller().pushVisualButtons(buttons(), *this);
    eng::TweenDef d;
    d.to.x = eng::Screen::kContentWidth / 2;
    d.time = kSlideMs;
    d.easing = eng::Easing::OutExpo;
    eng::engine().tweens.to(ref(), d);
}

void Sidebar::hide() {
    if (Shade* s = shade.get()) s->hide();
    controller().popVisualButtons(*this);
    isVisible = false;
    // A tween that holds the panel at the centre measures out the 250 ms before onHide;
    // it ends silently, without onHide, if the panel goes with its scene first.
    eng::TweenDef d;
    d.to.x = eng::Screen::kContentWidth / 2;
    d.time = kSlideMs;
    d.easing = eng::Easing::OutExpo;
    if (params_.onHide) d.onComplete = [onHide = params_.onHide] { onHide(); };
    eng::engine().tweens.to(ref(), d);
}

eng::Ref<Sidebar> newSidebar(SidebarParams params) {
    auto sidebar = eng::create<Sidebar>(params.g, std::move(params));
    sidebar->build();
    return sidebar;
}

}  // namespace zub
