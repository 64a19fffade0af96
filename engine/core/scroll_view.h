// Scroll view: a rectangular window onto taller content, clipped to its view size (the
// mask), scrolled vertically by dragging, with top and bottom margins and clamping.
// A tap on a button inside still presses it; a drag scrolls instead.
#pragma once

#include <string>

#include "core/display.h"
#include "core/touch.h"

namespace eng {

struct ScrollViewDef {
    double width = 640, height = 960;               ///< the view (and its mask)
    double scrollWidth = 640, scrollHeight = 960;   ///< the content
    double topPadding = 0, bottomPadding = 0;
    std::string maskFile;                           ///< the mask image; the view rectangle clips
    bool horizontalScrollDisabled = true;
};

class ScrollView : public Group {
public:
    static constexpr double kDragThreshold = 10;

    ScrollView() = default;
    explicit ScrollView(ScrollViewDef def);
    void build();
    /// The group that holds the scrolled content (content coordinates: top-left origin).
    Group& content() { return *content_; }
    /// Scroll position: content y offset (0 at the top margin, negative further down).
    double scrollY() const;
    void scrollToY(double y);
    /// Scrolls the least amount so that content rectangle [top, bottom] is in view.
    void scrollToShow(double top, double bottom);
    /// The same within a band of the view (own coordinates: 0 is the view's centre), for a
    /// view that reaches beyond the screen.
    void scrollToShow(double top, double bottom, double bandTop, double bandBottom);
    /// Takes over a touch that began on a child (a drag that became a scroll).
    void takeFocus(const TouchEvent& e);
    const ScrollViewDef& def() const { return def_; }

    double width() const override { return def_.width; }
    double height() const override { return def_.height; }
    Bounds localBox() const override;
    bool wantsTouches() const override { return true; }
    bool handleTouch(TouchEvent& e) override;

private:
    double minY() const;
    double maxY() const;
    ScrollViewDef def_;
    Ref<Group> content_;
    double dragStartY_ = 0, contentStartY_ = 0;
};

Ref<ScrollView> newScrollView(Group* parent, ScrollViewDef def, double x, double y);

}  // namespace eng
