/*
 * Turns touches into button actions. A beginning touch takes the focus, moves keep the pressed
 * look in step with whether the touch is inside the box, and the end runs the release action only
 * if the focus was still held. newButton() creates the button, builds its images and label, then
 * places it.
 */
#include "core/button.h"

#include <cmath>

#include "core/engine.h"
#include "core/scroll_view.h"

namespace eng {

Button::Button(ButtonDef def) : def_(std::move(def)), enabled_(def_.isEnabled) { isRound = def_.isRound; }

void Button::build() {
    w_ = def_.width;
    h_ = def_.height;
    // Each missing dimension is filled on its own, without keeping proportions: width 100 and
    // height 0 with a 64 x 32 image gives 100 x 32.
    if ((w_ <= 0 || h_ <= 0) && !def_.defaultFile.empty()) {
        if (auto n = imageNaturalSize(def_.defaultFile)) {
            if (w_ <= 0) w_ = n->x;
            if (h_ <= 0) h_ = n->y;
        }
    }
    if (!def_.defaultFile.empty()) normal_ = newImage(this, def_.defaultFile, 0, 0, w_, h_);
    if (!def_.overFile.empty()) {
        over_ = newImage(this, def_.overFile, 0, 0, w_, h_);
        over_->isVisible = false;
    }
    if (!def_.label.empty()) label_ = newText(this, def_.label, 0, 0, def_.labelStyle, def_.labelColor);
}

void Button::setLabel(const std::string& text) {
    if (!label_) label_ = newText(this, text, 0, 0, def_.labelStyle, def_.labelColor);
    label_->setText(text);
}

// The box is centred on the local origin: a 100 x 40 button spans -50 to 50 and -20 to 20.
Bounds Button::localBox() const {
    Bounds b;
    b.add(Vec2{-w_ / 2, -h_ / 2});
    b.add(Vec2{w_ / 2, h_ / 2});
    return b;
}

void Button::setPressed(bool on) {
    pressed_ = on;
    if (over_) {
        over_->isVisible = on;
        normal_->isVisible = !on;
    }
    if (label_) label_->color = on ? def_.labelOverColor : def_.labelColor;
}

namespace {
ScrollView* enclosingScrollView(DisplayObject* o) {
    for (Group* p = o->parent(); p; p = p->parent())
        if (auto* sv = dynamic_cast<ScrollView*>(p)) return sv;
    return nullptr;
}
}  // namespace

bool Button::handleTouch(TouchEvent& e) {
    if (!enabled_) return false;
    // Holds a reference so that the button outlives an action that removes it from the tree.
    auto keep = self();
    TouchSystem& touch = engine().touch;
    const Vec2 local = contentToLocal(e.x, e.y);
    const bool inside = localBox().contains(local);
    switch (e.phase) {
        case Phase::Began:
            touch.setFocus(this, e.id);
            setPressed(true);
            if (def_.onPress) def_.onPress(*this);
            return true;
        case Phase::Moved:
            if (touch.focus(e.id) != this) return false;
            if (ScrollView* sv = enclosingScrollView(this);
                sv && std::abs(e.y - e.yStart) > ScrollView::kDragThreshold) {
                // The look is reset before the focus goes, because later moves fail the focus test
                // above and would leave it pressed. Only vertical travel counts as a drag here.
                setPressed(false);
                sv->takeFocus(e);
                return true;
            }
            setPressed(inside);
            return true;
        case Phase::Ended: {
            // Must be read before the next line gives the focus up.
            const bool hadFocus = touch.focus(e.id) == this;
            touch.setFocus(nullptr, e.id);
            setPressed(false);
            if (hadFocus && inside && def_.onRelease) {
                auto fn = def_.onRelease;
                fn(*this);
            }
            return true;
        }
        case Phase::Cancelled:
            touch.setFocus(nullptr, e.id);
            setPressed(false);
            return true;
    }
    return false;
}

Ref<Button> newButton(Group* parent, ButtonDef def, double x, double y) {
    auto b = create<Button>(parent, std::move(def));
    b->build();
    b->setPosition(x, y);
    return b;
}

}  // namespace eng
