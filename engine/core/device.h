// Device and screen: what the platform tells the game about itself (platform name,
// environment, model, pixel size, scale, safe area), and the letterboxed mapping of the
// 640 x 960 content area onto the window (visible area and screen origin in content units).
#pragma once

#include <string>

#include "core/geometry.h"

namespace eng {

struct DeviceInfo {
    std::string platform = "Linux";       ///< "Android", "iPhone OS", "tvOS", "Mac OS X", "WinPhone", "Linux", ...
    std::string environment = "device";   ///< "device" or "simulator"
    std::string architectureInfo;         ///< hardware model string, e.g. "iPhone10,3"
    std::string model;
};

class Screen {
public:
    static constexpr double kContentWidth = 640;
    static constexpr double kContentHeight = 960;

    /// Recomputes the letterbox for a window of this many pixels.
    void setPixelSize(int width, int height);
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }
    /// Pixels per content unit (the same on both axes).
    double scale() const { return scale_; }
    /// Width and height of the whole window in content units (content area plus bars).
    double visibleWidth() const { return visibleW_; }
    double visibleHeight() const { return visibleH_; }
    /// Content coordinates of the window's top-left corner (zero or negative).
    Vec2 origin() const { return origin_; }
    /// Window pixels -> content coordinates, and back.
    Vec2 pixelToContent(double px, double py) const;
    Vec2 contentToPixel(double cx, double cy) const;

    /// The safe area in content coordinates (defaults to the visible area).
    Bounds safeArea() const;
    void setSafeAreaInsets(double top, double left, double bottom, double right);

private:
    int pixelW_ = 640, pixelH_ = 960;
    double scale_ = 1;
    double visibleW_ = kContentWidth, visibleH_ = kContentHeight;
    Vec2 origin_{0, 0};
    double insetTop_ = 0, insetLeft_ = 0, insetBottom_ = 0, insetRight_ = 0;
};

}  // namespace eng
