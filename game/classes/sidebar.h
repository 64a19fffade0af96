// sidebar: the pause panel. Made hidden with its scene; the pause button shows it over a
// shade. It names the level and offers Help, the sound toggle, Menu, Restart and Resume.
// The first showing slides it in from the left; hiding leaves it at the centre, so later
// showings appear in place. Resume is one of the releasers of a halted level: it hides
// the panel, restarts the physics world and writes true to "isResume"; the level's watch
// then resumes the countdown. `onHide` runs 250 ms after each hide.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "classes/panel.h"
#include "classes/sound_toggle.h"
#include "core/image.h"

namespace zub {

struct SidebarParams {
    eng::Group* g = nullptr;  ///< the scene's view
    std::optional<int> levelId;
    /// Called when a hide has run its course; optional.
    std::function<void()> onHide;
    /// Restarts the scene's physics world (Resume lets the level go).
    std::function<void()> startPhysics;
};

class Sidebar : public Panel {
public:
    static constexpr double kSlideMs = 250;

    /// Sidebars are made with newSidebar.
    explicit Sidebar(SidebarParams params = {});

    void show();
    void hide();

    /// Buttons in the order the controller walks them: Menu, Restart, Resume, Help, Sound on, Sound off.
    std::vector<eng::Ref<eng::Button>> buttons() const;

    eng::Ref<eng::Image> background;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Button> help, menu, restart, resume;
    SoundToggle sound;

private:
    friend eng::Ref<Sidebar> newSidebar(SidebarParams params);
    void build();
    SidebarParams params_;
};

/// Makes the pause panel in params.g and returns it, hidden.
eng::Ref<Sidebar> newSidebar(SidebarParams params);

}  // namespace zub
