// intro: the short scripted scene over the first level the player enters. Grum rises into
// view while the caption fades in, then Grum and the crowd of monsters sweep up and off
// the top of the screen; when the monsters are gone (6500 ms after construction) the
// panel lets the halted level go and marks the game as introduced ("isIntroShown"). The
// motion runs from construction; show() lays the panel over a shade.
#pragma once

#include <functional>
#include <optional>

#include "classes/scripted_panel.h"
#include "core/image.h"

namespace zub {

struct IntroParams {
    eng::Group* g = nullptr;  ///< the scene's view
    std::optional<int> levelId;
    /// Restarts the scene's physics world when the intro ends.
    std::function<void()> startPhysics;
};

class Intro : public ScriptedPanel {
public:
    /// Times from construction, in ms.
    static constexpr double kRiseAt = 100, kRiseMs = 1500;
    static constexpr double kLeaveAt = 4500, kLeaveMs = 2000, kCaptionOutMs = 800;
    static constexpr double kEndAt = kLeaveAt + kLeaveMs;

    /// Intros are made with newIntro.
    explicit Intro(IntroParams params = {});

    eng::Ref<eng::Image> caption, character, monsters;

private:
    friend eng::Ref<Intro> newIntro(IntroParams params);
    void build();
};

/// Makes the intro in params.g, starts its motion and returns it, hidden.
eng::Ref<Intro> newIntro(IntroParams params);

}  // namespace zub
