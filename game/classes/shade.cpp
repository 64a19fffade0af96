#include "classes/shade.h"

#include "core/engine.h"
#include "libs/relayout.h"

namespace zub {

Shade::Shade() : eng::Rect(kWidth, kHeight) {
    fill = eng::Paint::solid(0, 0, 0);
    alpha = 0;
    // Fully transparent at first, yet it must already stop touches.
    isHitTestable = true;
    swallowsTouches = true;
    name = "shade";
}

void Shade::fadeIn() {
    eng::TweenDef d;
    d.to.alpha = kOpacity;
    d.time = kFadeMs;
    fade_ = eng::engine().tweens.to(ref(), d);
}

void Shade::hide() {
    eng::Tweens& tweens = eng::engine().tweens;
    // A fade-in still running would fight the fade-out for the opacity.
    tweens.cancel(fade_);
    eng::TweenDef d;
    d.to.alpha = 0;
    d.time = kFadeMs;
    d.onComplete = [self = eng::Ref<Shade>(std::static_pointer_cast<Shade>(shared_from_this()))] {
        if (Shade* s = self.get()) s->removeSelf();
    };
    fade_ = tweens.to(ref(), d);
}

eng::Ref<Shade> newShade(eng::Group* parent) {
    auto shade = eng::create<Shade>(parent);
    shade->setPosition(eng::Screen::kContentWidth / 2, eng::Screen::kContentHeight / 2);
    shade->fadeIn();
    relayout().add(shade);
    return shade;
}

}  // namespace zub
