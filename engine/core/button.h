// Push buttons: a default and an optional pressed image, an optional label with normal
// and pressed colours, an enabled flag, an identifier, and actions. The release action
// runs only when a touch that began on the button ends on it. Inside a scroll view, a
// drag hands the touch to the scroll view and the button does not act.
#pragma once

#include <functional>
#include <string>

#include "core/image.h"

namespace eng {

class Button;

struct ButtonDef {
    std::string defaultFile;
    std::string overFile;          ///< pressed image; none keeps the default image
    double width = 0, height = 0;  ///< 0: the image's natural size
    std::string label;
    Color labelColor{1, 1, 1, 1};
    Color labelOverColor{0.5f, 0.5f, 0.5f, 1};
    TextStyle labelStyle{"bold", 20};
    std::string id;
    bool isEnabled = true;
    bool isRound = false;
    std::function<void(Button&)> onPress;
    std::function<void(Button&)> onRelease;
};

class Button : public Group {
public:
    Button() = default;
    explicit Button(ButtonDef def);
    /// Builds the button's images (called by newButton once the button is in the tree).
    void build();

    const std::string& id() const { return def_.id; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    /// Shapes the selection outline of keyboard and gamepad navigation: round or boxed.
    bool isRound = false;
    bool isPressed() const { return pressed_; }
    void setLabel(const std::string& text);
    const ButtonDef& def() const { return def_; }

    double width() const override { return w_; }
    double height() const override { return h_; }
    Bounds localBox() const override;
    bool wantsTouches() const override { return true; }
    bool handleTouch(TouchEvent& e) override;

private:
    void setPressed(bool on);
    ButtonDef def_;
    double w_ = 0, h_ = 0;
    bool enabled_ = true;
    bool pressed_ = false;
    Ref<Image> normal_, over_;
    Ref<Text> label_;
};

Ref<Button> newButton(Group* parent, ButtonDef def, double x, double y);

}  // namespace eng
