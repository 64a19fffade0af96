/*
 * Fits the content area into the window at one scale, centred, and converts points between the
 * two.
 */
#include "core/device.h"

#include <algorithm>

namespace eng {

void Screen::setPixelSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero for the divisions below.
    pixelW_ = std::max(1, width);
    pixelH_ = std::max(1, height);
    // A 1280 x 960 window gives min(2, 1) = 1, so 1280 units are visible across and the origin is
    // (-320, 0).
    scale_ = std::min(pixelW_ / kContentWidth, pixelH_ / kContentHeight);
    visibleW_ = pixelW_ / scale_;
    visibleH_ = pixelH_ / scale_;
    origin_ = {-(visibleW_ - kContentWidth) / 2, -(visibleH_ - kContentHeight) / 2};
}

Vec2 Screen::pixelToContent(double px, double py) const { return {px / scale_ + origin_.x, py / scale_ + origin_.y}; }

Vec2 Screen::contentToPixel(double cx, double cy) const {
    return {(cx - origin_.x) * scale_, (cy - origin_.y) * scale_};
}

Bounds Screen::safeArea() const {
    Bounds b;
    b.add(Vec2{origin_.x + insetLeft_, origin_.y + insetTop_});
    b.add(Vec2{origin_.x + visibleW_ - insetRight_, origin_.y + visibleH_ - insetBottom_});
    return b;
}

void Screen::setSafeAreaInsets(double top, double left, double bottom, double right) {
    insetTop_ = top;
    insetLeft_ = left;
    insetBottom_ = bottom;
    insetRight_ = right;
}

}  // namespace eng
