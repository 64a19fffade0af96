#include "classes/intro.h"

#include "core/engine.h"

namespace zub {

namespace {

constexpr double kW = eng::Screen::kContentWidth, kH = eng::Screen::kContentHeight;
constexpr double kClimb = 2.5 * kH;  // how far Grum and the monsters travel up on the way out

}  // namespace

Intro::Intro(IntroParams params) : ScriptedPanel(params.g, std::move(params.startPhysics), "isIntroShown") {
    name = "intro";
}

void Intro::build() {
    caption = eng::newImage(this, "images/Text.png", kW / 2, kH / 2 + 250, 536, 241);
    caption->alpha = 0;
    character = eng::newImage(this, "images/GrumIntroGrum.png", kW / 2, kH - 200, 486, 607);
    monsters = eng::newImage(this, "images/GrumIntroMonsters.png", kW / 2, kH + 557, 633, 557);
    isVisible = false;

    eng::Tweens& tweens = eng::engine().tweens;
    // Grum rises to rest 200 units above the centre while the caption fades in.
    tweens.to(character, {.to = {.y = kH / 2 - 200}, .time = kRiseMs, .delay = kRiseAt, .easing = eng::Easing::OutExpo});
    tweens.to(caption, {.to = {.alpha = 1}, .time = kRiseMs, .delay = kRiseAt});
    // Then Grum and the monsters sweep up and off the top while the caption fades out.
    tweens.to(character, {.to = {.y = kH / 2 - 200 - kClimb}, .time = kLeaveMs, .delay = kLeaveAt});
    tweens.to(caption, {.to = {.alpha = 0}, .time = kCaptionOutMs, .delay = kLeaveAt});
    lastTween(monsters, {.to = {.y = monsters->y - kClimb}, .time = kLeaveMs, .delay = kLeaveAt});
}

eng::Ref<Intro> newIntro(IntroParams params) {
    auto intro = eng::create<Intro>(params.g, std::move(params));
    intro->build();
    return intro;
}

}  // namespace zub
