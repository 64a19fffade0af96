// panel: what the overlay panels (end-of-level popup, pause sidebar, intro, help panel)
// have in common. A panel is a display group inside its scene's view; showing it lays it
// over a new shade and brings it to the front of that view. Its push buttons are round
// (for the controller's selection outline) and play "click" before they act; they stand
// in one centred row. A panel that held the level still lets it go through releaseLevel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classes/shade.h"
#include "core/button.h"

namespace zub {

class RelayoutListener;

class Panel : public eng::Group {
public:
    ~Panel() override;
    /// The shade that the last show made.
    eng::Ref<Shade> shade;
    /// The scene's view the panel lives in.
    eng::Group* view() const { return g_.get(); }
    /// True while the panel is shown over its scene and waits for the player (or, for the
    /// scripted panels, for its motion to end).
    virtual bool isOpen() const { return isVisible && !isRemoved(); }

protected:
    explicit Panel(eng::Group* g = nullptr);
    /// Makes the panel visible, makes a shade in the view and brings the panel above it.
    void showOverShade();
    /// How far the lower edge of the screen lies below the lower edge of the content, in
    /// the view's units (0 on a 640 x 960 screen; more on a tall phone). Panels that stand
    /// on the screen's lower edge move their parts down by it.
    double screenDrop() const;
    /// Calls `place` now and after every resize of the screen, while the panel lives.
    void placeOnEveryResize(std::function<void()> place);
    /// A panel that goes (with its scene) takes its buttons off the controller.
    void onRemoved() override;

private:
    eng::Ref<eng::Group> g_;
    std::shared_ptr<RelayoutListener> onResize_;
};

/// A round push button showing `file` at w x h that plays "click", then runs `action`.
eng::Ref<eng::Button> newPanelButton(eng::Group* parent, const std::string& file, double w, double h,
                                     std::function<void()> action);

/// One place of a button row; buttons that share it (Sound on and Sound off) stand on each other.
using RowSlot = std::vector<eng::Ref<eng::Button>>;

/// Places the slots left to right at height y, `gap` apart, the whole row centred on x = 0.
/// A slot none of whose buttons is visible takes no room.
void layoutRow(const std::vector<RowSlot>& slots, double y, double gap);

/// Ends a halt of the level: restarts its physics world and writes true to "isResume".
void releaseLevel(const std::function<void()>& startPhysics);

}  // namespace zub
