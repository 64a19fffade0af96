// shade: the modal dimmer laid under every overlay panel. A black rectangle far larger
// than any screen, centred on the content, fading in to half opacity; it swallows every
// touch that reaches it from the moment it is made until its fade-out has ended and it is
// gone, so nothing of the scene beneath reacts while a panel is up. It registers with
// relayout so that it stays centred on the screen across resizes.
#pragma once

#include "core/shapes.h"
#include "core/tweens.h"

namespace zub {

class Shade : public eng::Rect {
public:
    static constexpr double kWidth = 1125, kHeight = 2436;
    static constexpr double kOpacity = 0.5;
    static constexpr double kFadeMs = 200;

    Shade();
    /// Fades the shade out and removes it when the fade ends; it swallows touches until then.
    void hide();
    /// Starts the fade-in (newShade does this).
    void fadeIn();

private:
    eng::TweenHandle fade_;
};

/// Makes a shade on top of what `parent` holds and returns it.
eng::Ref<Shade> newShade(eng::Group* parent);

}  // namespace zub
