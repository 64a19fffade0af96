// slideView: a full-screen viewer of a list of images, one at a time. A faint backdrop
// takes the touches: a horizontal drag moves the current slide and its neighbours with
// the finger, and on release a drag of more than 40 units slides on to the next or back
// to the previous image (400 ms, exponential ease-out), anything less snaps back. A tap
// shows or hides the navigation bar with its page indicator ("3 of 8"); a close button
// hides the whole view, which keeps its place for the next time it is shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/button.h"
#include "core/image.h"
#include "core/shapes.h"
#include "core/touch.h"
#include "core/tweens.h"

namespace zub {

class SlideView : public eng::Group {
public:
    static constexpr double kWidth = 640, kHeight = 960;
    static constexpr double kGap = 20;
    static constexpr double kSwipeThreshold = 40;
    static constexpr double kSlideMs = 400;
    /// Places of the slides along x.
    static constexpr double kCentreX = kWidth / 2;
    static constexpr double kLeftX = -(kWidth / 2 + kGap);
    static constexpr double kRightX = 1.5 * kWidth + kGap;
    /// The close button's centre: at the right, in the upper half.
    static constexpr double kCloseX = 600, kCloseY = 250;

    explicit SlideView(std::vector<std::string> files = {});
    /// Builds the backdrop, slides, bar and close button (newSlideView calls it).
    void build();

    /// The current slide, counted from 1.
    int index() const { return index_; }
    int count() const { return static_cast<int>(slides_.size()); }
    /// Slide i, counted from 1.
    eng::Ref<eng::Image> slide(int i) const;
    const std::string& pageText() const;
    eng::Ref<eng::Rect> backdrop() const { return backdrop_; }
    eng::Ref<eng::Group> navBar() const { return navBar_; }
    eng::Ref<eng::Button> closeButton() const { return close_; }
    /// The view's buttons in the order the controller walks them.
    std::vector<eng::Ref<eng::Button>> buttons() const { return {close_}; }
    /// Called after the close button has hidden the view.
    std::function<void()> onClose;

private:
    bool onBackdropTouch(eng::TouchEvent& e);
    void advance();
    void goBack();
    void snapBack();
    /// Tweens slide i (from 1) to x and remembers the tween as the last one started.
    void slideTo(int i, double x);
    /// Puts the neighbours of the current slide at their waiting places at once, all but
    /// the slide `sliding` (counted from 1), which is on its way there.
    void parkNeighbours(int sliding);
    void setPageText();
    void toggleNavBar();

    std::vector<std::string> files_;
    eng::Ref<eng::Rect> backdrop_;
    std::vector<eng::Ref<eng::Image>> slides_;
    eng::Ref<eng::Group> navBar_;
    eng::Ref<eng::Text> pageShadow_, page_;
    eng::Ref<eng::Button> close_;
    int index_ = 1;
    double startX_ = 0, lastX_ = 0;
    eng::TweenHandle lastSlideTween_;
    eng::TweenHandle barTween_;
};

/// Makes a slide view over `files` in `parent` showing the first slide ("1 of N").
eng::Ref<SlideView> newSlideView(eng::Group* parent, std::vector<std::string> files);

}  // namespace zub
