#include "core/scroll_view.h"

#include <algorithm>

#include "core/engine.h"
#include "core/shapes.h"

namespace eng {

ScrollView::ScrollView(ScrollViewDef def) : def_(std::move(def)) {}

void ScrollView::build() {
    clipChildren = true;
    clipRect = localBox();
    content_ = newGroup(this);
    content_->x = -def_.width / 2;
    content_->y = -def_.height / 2 + def_.topPadding;
}

Bounds ScrollView::localBox() const {
    Bounds b;
    b.add(Vec2{-def_.width / 2, -def_.height / 2});
    b.add(Vec2{def_.width / 2, def_.height / 2});
    return b;
}

double ScrollView::maxY() const { return -def_.height / 2 + def_.topPadding; }

// Content shorter than the view would put the lower limit above the upper one; the min makes both
// equal, which pins it at the top. With height 960, scrollHeight 2000 and no padding, y runs from
// -480 to -1520.
double ScrollView::minY() const {
    const double lowest = def_.height / 2 - def_.bottomPadding - def_.scrollHeight;
    return std::min(maxY(), lowest);
}

double ScrollView::scrollY() const { return content_->y - maxY(); }

void ScrollView::scrollToY(double y) { content_->y = std::clamp(maxY() + y, minY(), maxY()); }

void ScrollView::scrollToShow(double top, double bottom) {
    scrollToShow(top, bottom, -def_.height / 2, def_.height / 2);
}

void ScrollView::scrollToShow(double top, double bottom, double bandTop, double bandBottom) {
    const double viewTop = std::max(-def_.height / 2, bandTop);
    const double viewBottom = std::min(def_.height / 2, bandBottom);
    const double shownTop = content_->y + top, shownBottom = content_->y + bottom;
    if (shownTop < viewTop) content_->y += viewTop - shownTop;
    else if (shownBottom > viewBottom) content_->y -= shownBottom - viewBottom;
    content_->y = std::clamp<double>(content_->y, minY(), maxY());
}

void ScrollView::takeFocus(const TouchEvent& e) {
    engine().touch.setFocus(this, e.id);
    dragStartY_ = e.yStart;
    contentStartY_ = content_->y;
    // Applies the distance moved since the touch began at once, so the content catches up with the
    // finger.
    content_->y = std::clamp(contentStartY_ + (e.y - dragStartY_), minY(), maxY());
}

bool ScrollView::handleTouch(TouchEvent& e) {
    TouchSystem& touch = engine().touch;
    switch (e.phase) {
        case Phase::Began:
            touch.setFocus(this, e.id);
            dragStartY_ = e.y;
            contentStartY_ = content_->y;
            return true;
        case Phase::Moved:
            if (touch.focus(e.id) != this) return false;
            content_->y = std::clamp(contentStartY_ + (e.y - dragStartY_), minY(), maxY());
            return true;
        case Phase::Ended:
        case Phase::Cancelled:
            touch.setFocus(nullptr, e.id);
            return true;
    }
    return false;
}

Ref<ScrollView> newScrollView(Group* parent, ScrollViewDef def, double x, double y) {
    auto sv = create<ScrollView>(parent, std::move(def));
    sv->build();
    sv->setPosition(x, y);
    return sv;
}

}  // namespace eng
