#include "classes/end_level_popup.h"

#include <algorithm>
#include <any>

#include "core/engine.h"
#include "libs/controller.h"
#include "libs/chapters.h"
#include "libs/databox.h"
#include "libs/hints.h"
#include "libs/sounds.h"
#include "mydata.h"
#include "libs/scene_names.h"
#include "classes/menu_navigation.h"

namespace zub {

namespace {

// Places inside the popup, relative to its centre, which comes to rest on the content
// centre (320, 480), for a screen whose lower edge is the content's; on a taller screen
// every part moves down with that edge (Panel::screenDrop), so the backgrounds stand on
// the lower edge of the screen. The medal stands at the upper left of the panel, a little
// above its top edge, with the title and the two lines to its right and the button row
// across the bottom of the panel. Without the panel (failure) the banner fills the bottom
// and carries the row; the no-medal image and the failure title stand above it.
constexpr double kArrivedY = 480;
constexpr double kBottom = 960 - kArrivedY;
constexpr double kPanelY = kBottom - 175, kBannerY = kBottom - 71.5;
constexpr double kMedalX = -180, kTextX = 110;
constexpr double kWinMedalY = 200, kWinRowY = 400;
constexpr double kTitleY = 156, kTimeY = 210, kBestY = 258;
constexpr double kFailMedalY = 190, kFailRowY = kBannerY;
constexpr double kPassedY = -80;
constexpr double kRowGap = 30;
constexpr double kSlideMs = 250;

void reloadLevel(const LevelCode& code) {
    eng::engine().scenes().gotoScene(sceneName::kReload, {eng::Effect::None, 0, levelParams(code)});
}

}  // namespace

std::uint64_t reversedTimeSeed(std::int64_t seconds) {
    std::string text = std::to_string(seconds < 0 ? -seconds : seconds);
    std::reverse(text.begin(), text.end());
    return std::stoull(text.substr(0, 6));
}

EndLevelPopup::EndLevelPopup(const EndLevelPopupParams& params)
    : Panel(params.g), levelId_(params.levelId), offersHints_(params.offersHints) {
    name = "endLevelPopup";
}

void EndLevelPopup::build() {
    setPosition(eng::Screen::kContentWidth / 2, 0);
    // The help deck is part of what the popup offers; it is made with the first panel.
    mydata();

    background = eng::newImage(this, "images/WinAward-Screen.png", 0, kPanelY, 640, 350);
    const eng::Color yellow{1, 1, 0, 1};
    timeLine = eng::newText(this, "", kTextX, kTimeY, {"bold", 35});
    bestLine = eng::newText(this, "", kTextX, kBestY, {"bold", 28}, yellow);

    help = newPanelButton(this, "images/HelpButton.png", 64, 124, [] { mydata().showDeck(); });
    sound.make(this, panelSoundToggle(levelId_));
    menu = newPanelButton(this, "images/MenuButton.png", 63, 123,
                          [] { crossFadeTo(sceneName::kLevelSelect); });
    restart = newPanelButton(this, "images/RestartButton.png", 87, 124, [this] {
        eng::engine().scenes().gotoScene(
            sceneName::kReload, {eng::Effect::None, 0, levelId_ ? levelParams({currentChapter(), *levelId_}) : eng::SceneParams()});
    });
    next = newPanelButton(this, "images/NextButton.png", 124, 124, [this] { onNext(); });
    next->isVisible = false;
    hint = newPanelButton(this, "images/HintButton.png", 56, 104, [this] { showNextHint(); });
    hint->isVisible = false;

    medal = eng::newImage(this, "images/Award.png", kMedalX, kWinMedalY, 256, 256);
    noMedal = eng::newImage(this, "images/NoAward.png", kMedalX, kWinMedalY, 256, 256);
    title = eng::newImage(this, "images/LevelCompleteText.png", kTextX, kTitleY, 256, 32);
    failedTitle = eng::newImage(this, "images/FailedText.png", kTextX, kFailMedalY, 409.6, 102.4);

    eng::Engine& e = eng::engine();
    e.random.seed(reversedTimeSeed(e.nowSeconds()));
    bannerNumber_ = e.random.range(1, 11);
    banner = eng::newImage(this, "images/GG" + std::to_string(bannerNumber_) + ".png", 0, kBannerY, 640, 143);
    // The banner carries the row: it is drawn just above the panel background, under everything else.
    insert(indexOf(background.get()) + 1, banner->self());

    for (auto* part : {background.get(), banner.get(), title.get(), failedTitle.get(), medal.get(), noMedal.get()})
        part->isVisible = false;
    placeOnEveryResize([this] { placeParts(); });
    isVisible = false;
}

void EndLevelPopup::placeParts() {
    const double drop = screenDrop();
    const bool failed = layout_ == Layout::Failure;
    background->y = kPanelY + drop;
    banner->y = kBannerY + drop;
    medal->y = noMedal->y = (failed ? kFailMedalY : kWinMedalY) + drop;
    title->y = kTitleY + drop;
    failedTitle->y = kFailMedalY + drop;
    timeLine->y = kTimeY + drop;
    bestLine->y = kBestY + drop;
    layoutRow({{help}, {sound.on, sound.off}, {menu}, {restart}, {next}}, (failed ? kFailRowY : kWinRowY) + drop,
              kRowGap);
    // The hint stands beside the row's right end, on the banner, and moves nothing.
    hint->setPosition(restart->x + restart->width() / 2 + kRowGap + hint->width() / 2, kFailRowY + drop);
}

std::vector<eng::Ref<eng::Button>> EndLevelPopup::buttons() const {
    return {menu, restart, help, next, sound.on, sound.off};
}

EndLevelPopup::Layout EndLevelPopup::layoutFor(const Outcome& o) {
    if (o.isWin) return Layout::Award;
    if (o.timeLeft < kLevelClockSeconds && o.timeLeft != 0) return Layout::Completion;
    if (o.timeLeft > kLevelClockSeconds) return Layout::Return;
    return Layout::Failure;
}

void EndLevelPopup::show(const Outcome& o) {
    showOverShade();
    layout_ = layoutFor(o);
    const bool failed = layout_ == Layout::Failure;
    const bool medalled = layout_ == Layout::Award || layout_ == Layout::Return;

    background->isVisible = !failed;
    banner->isVisible = failed;
    title->isVisible = !failed;
    failedTitle->isVisible = failed;
    medal->isVisible = medalled;
    noMedal->isVisible = !medalled;
    timeLine->isVisible = !failed;
    bestLine->isVisible = layout_ == Layout::Award || layout_ == Layout::Completion;

    switch (layout_) {
        case Layout::Award:
        case Layout::Completion:
            sounds().play(layout_ == Layout::Award ? "award" : "win");
            timeLine->setText("CURRENT TIME: " + std::to_string(o.timeLeft));
            bestLine->setText("BEST TIME: " + (o.bestScore ? std::to_string(*o.bestScore) : std::string()));
            applyChapterEndRule(o);
            break;
        case Layout::Return:
            sounds().play("award");
            timeLine->setText("WELCOME BACK!!  ");
            next->isVisible = databox().number("M10").value_or(0) > 0;
            break;
        case Layout::Failure:
        case Layout::None:
            sounds().play("fail");
            next->isVisible = false;
            break;
    }
    offerHint(failed);
    placeParts();

    x = eng::Screen::kContentWidth / 2;
    eng::TweenDef d;
    d.to.y = kArrivedY;
    d.time = kSlideMs;
    d.easing = eng::Easing::OutExpo;
    eng::engine().tweens.to(ref(), d);
    // After the layout, so that keyboard and gamepad selection starts on a shown button.
    // The hint, when offered, comes last, so the keys and the gamepad reach it too.
    std::vector<eng::Ref<eng::Button>> keyed = buttons();
    if (hint->isVisible) keyed.push_back(hint);
    controller().pushVisualButtons(keyed, *this);
}

void EndLevelPopup::offerHint(bool failed) {
    if (!offersHints_ || !levelId_) return;
    const std::string chapter = currentChapter();
    hints().noteOutcome(chapter, *levelId_, failed);
    hint->isVisible = failed && hints().offersHint(chapter, *levelId_);
}

void EndLevelPopup::showNextHint() {
    const std::string chapter = currentChapter();
    const LevelHints* launches = levelId_ ? hints().forLevel(chapter, *levelId_) : nullptr;
    eng::Group* view = this->view();
    if (!launches || !view) return;
    // Each press shows the next launch; after the last, the first again.
    hintShown_ = hintShown_ % static_cast<int>(launches->size()) + 1;
    hintOverlay_.show(*view, (*launches)[static_cast<std::size_t>(hintShown_ - 1)], hintShown_,
                      static_cast<int>(launches->size()));
    // Over the level and the shade, under the popup, whose title and medal make room.
    view->insert(view->indexOf(this), hintOverlay_.group()->self());
    failedTitle->isVisible = noMedal->isVisible = false;
    hints().countUse();
}

void EndLevelPopup::applyChapterEndRule(const Outcome& o) {
    // The last level of a chapter that leads nowhere ("S", the bonus chapter) is passed.
    const bool chapterEnd = o.levelId && !levelAfter({currentChapter(), *o.levelId});
    next->isVisible = !chapterEnd;
    if (chapterEnd) dropPassedStamp();
}

void EndLevelPopup::dropPassedStamp() {
    passed = eng::newImage(this, "images/Passed.png", 0, kPassedY, 415.5, 375);
    passed->setScale(4);
    eng::TweenDef d;
    d.to.xScale = d.to.yScale = 1;
    d.time = 2000;
    d.easing = eng::Easing::OutBounce;
    eng::engine().tweens.to(passed, d);
}

void EndLevelPopup::onNext() {
    if (!levelId_) return;
    // Past the end of a chapter that leads nowhere the click is all.
    const std::string chapter = currentChapter();
    const auto following = levelAfter({chapter, *levelId_});
    if (!following) return;
    ensureLevelRecord(*following);
    if (following->chapter != chapter) setCurrentChapter(following->chapter);
    reloadLevel(*following);
}

eng::Ref<EndLevelPopup> newEndLevelPopup(const EndLevelPopupParams& params) {
    auto popup = eng::create<EndLevelPopup>(params.g, params);
    popup->build();
    return popup;
}

}  // namespace zub
