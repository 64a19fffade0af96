// help: the help panel over the first play of the five levels that bring something new
// (the blue, red and yellow orbs of chapter "M", the first levels of "C" and "S"). Its
// one image rises to the centre, rests, and leaves at the top; 3500 ms after
// construction the panel lets the halted level go and sets the level's help mark
// (chapter code, level number and "helpScreen", e.g. "M3helpScreen"). The motion runs
// from construction; show() lays the panel over a shade.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "classes/scripted_panel.h"
#include "core/image.h"

namespace zub {

struct HelpParams {
    eng::Group* g = nullptr;  ///< the scene's view
    std::string chapter;      ///< chapter code
    int levelId = 0;
    /// Restarts the scene's physics world when the panel ends.
    std::function<void()> startPhysics;
};

class Help : public ScriptedPanel {
public:
    /// Times from construction, in ms.
    static constexpr double kRiseAt = 100, kRiseMs = 1500;
    static constexpr double kLeaveAt = 2500, kLeaveMs = 1000;
    static constexpr double kEndAt = kLeaveAt + kLeaveMs;
    static constexpr double kSize = 512;

    /// The image for a level, or "" for a level without a help panel.
    static std::string imageFor(const std::string& chapter, int levelId);
    /// The store key of a level's help mark.
    static std::string markKey(const std::string& chapter, int levelId);

    /// Help panels are made with newHelp.
    explicit Help(HelpParams params = {});

    eng::Ref<eng::Image> image;

private:
    friend eng::Ref<Help> newHelp(HelpParams params);
    void build();
    std::string chapter_;
    int levelId_ = 0;
};

/// Makes the help panel in params.g, starts its motion and returns it, hidden.
eng::Ref<Help> newHelp(HelpParams params);

}  // namespace zub
