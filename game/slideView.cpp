/*
 * Shows images one at a time and turns them by swiping, with a page bar and a close button on top.
 * Touches go to the backdrop, which takes the focus, drags the current slide with its neighbours,
 * and on release picks advance, goBack or snapBack. index_ counts from 1, and slide() answers with
 * an empty reference outside 1 to count(), so neighbours can be asked for at both ends. Slides
 * rest at kLeftX, kCentreX or kRightX, and parkNeighbours puts waiting slides back in place after
 * a turn.
 */
#include "slideView.h"

#include <algorithm>

#include "core/engine.h"
#include "libs/sounds.h"

namespace zub {

SlideView::SlideView(std::vector<std::string> files) : files_(std::move(files)) { name = "slideView"; }

void SlideView::build() {
    backdrop_ = eng::newRect(this, 0, 0, kWidth, kHeight);
    backdrop_->anchorX = backdrop_->anchorY = 0;
    backdrop_->fill = eng::Paint::solid(0, 0, 0);
    backdrop_->alpha = 0.1;
    backdrop_->swallowsTouches = true;
    backdrop_->touchListener = [this](eng::TouchEvent& e) { return onBackdropTouch(e); };

    for (std::size_t i = 0; i < files_.size(); ++i) {
        const std::string& file = files_[i];
        double w = 0, h = 0;
        // An image twice as wide as the view and no taller gets k = 0.5, which halves both sides.
        // If the size cannot be read, w and h stay 0.
        if (auto natural = eng::imageNaturalSize(file)) {
            // Shrink to fit the view, keeping proportions; never enlarge.
            const double k = std::min({1.0, kWidth / natural->x, kHeight / natural->y});
            w = natural->x * k;
            h = natural->y * k;
        }
        // The first slide is centred; all the others wait on the same spot at the right.
        slides_.push_back(eng::newImage(this, file, i == 0 ? kCentreX : kRightX, kHeight / 2, w, h));
    }

    navBar_ = eng::newGroup(this);
    auto bar = eng::newImage(navBar_.get(), "navBar.png", 0, 0);
    bar->setPosition(kWidth / 2, bar->height() / 2);
    const eng::TextStyle style{"bold", 14};
    // The black copy is made first and sits one unit up and left, so the white text lies over it.
    pageShadow_ = eng::newText(navBar_.get(), "", bar->x - 1, bar->y - 1, style, eng::Color{0, 0, 0, 1});
    page_ = eng::newText(navBar_.get(), "", bar->x, bar->y, style, eng::Color{1, 1, 1, 1});
    setPageText();

    // At the right, in the upper half: below the bar and below the row of the pause panel
    // (which ends at y 194), right of its last button, and far above the popup's row.
    close_ = eng::newButton(this,
                            eng::ButtonDef{.defaultFile = "images/HelpCloseButton.png",
                                           .width = 75,
                                           .height = 95,
                                           .isRound = true,
                                           .onRelease =
                                               [this](eng::Button&) {
                                                   sounds().play("click");
                                                   // The view is hidden, not removed; onClose, when
                                                   // set, runs after that.
                                                   isVisible = false;
                                                   if (onClose) onClose();
                                               }},
                            kCloseX, kCloseY);
}

eng::Ref<eng::Image> SlideView::slide(int i) const {
    if (i < 1 || i > count()) return {};
    return slides_[static_cast<std::size_t>(i - 1)];
}

const std::string& SlideView::pageText() const { return page_->text(); }

void SlideView::setPageText() {
    const std::string text = std::to_string(index_) + " of " + std::to_string(count());
    page_->setText(text);
    pageShadow_->setText(text);
}

void SlideView::toggleNavBar() {
    eng::Tweens& tweens = eng::engine().tweens;
    tweens.cancel(barTween_);
    eng::TweenDef d;
    // Flips the bar: alpha 1 fades to 0, and alpha 0 to 1.
    d.to.alpha = 1 - navBar_->alpha;
    d.time = 200;
    barTween_ = tweens.to(navBar_, d);
}

bool SlideView::onBackdropTouch(eng::TouchEvent& e) {
    eng::Engine& eng = eng::engine();
    eng::Rect* backdrop = backdrop_.get();
    // Moves and releases count only for a touch that began here and took the focus; others are
    // ignored below.
    const bool focused = backdrop && eng.touch.focus(e.id) == backdrop;
    switch (e.phase) {
        case eng::Phase::Began:
            eng.touch.setFocus(backdrop, e.id);
            // startX_ stays for the whole swipe and gives its length at the end; lastX_ advances
            // with each move and gives the step.
            startX_ = lastX_ = e.x;
            toggleNavBar();
            break;
        case eng::Phase::Moved: {
            if (!focused) break;
            // The toggle begun by the press may still be running, and two tweens must not drive
            // the same alpha.
            eng.tweens.cancel(barTween_);
            eng::TweenDef d;
            d.to.alpha = 0;
            d.time = 400;
            barTween_ = eng.tweens.to(navBar_, d);
            // After advance or goBack this is the tween of the incoming slide, now the current
            // one; left running, it would pull against the finger.
            eng.tweens.cancel(lastSlideTween_);
            const double dx = e.x - lastX_;
            for (int i = index_ - 1; i <= index_ + 1; ++i)
                if (auto s = slide(i)) s->x += dx;
            lastX_ = e.x;
            break;
        }
        case eng::Phase::Ended:
        case eng::Phase::Cancelled: {
            if (!focused) break;
            // Measured from the press, so a drag out and back snaps back. A distance equal to the
            // threshold does too, as does a swipe past the first or last slide.
            const double d = e.x - startX_;
            if (d < -kSwipeThreshold && index_ < count())
                advance();
            else if (d > kSwipeThreshold && index_ > 1)
                goBack();
            else
                snapBack();
            eng.touch.setFocus(nullptr, e.id);
            break;
        }
    }
    return true;
}

void SlideView::slideTo(int i, double x) {
    auto s = slide(i);
    if (!s) return;
    eng::TweenDef d;
    d.to.x = x;
    d.time = kSlideMs;
    d.easing = eng::Easing::OutExpo;
    lastSlideTween_ = eng::engine().tweens.to(s, d);
}

void SlideView::parkNeighbours(int sliding) {
    // A tween takes its start values on its first frame, so the slide that has just been
    // sent to its waiting place is left to its tween rather than moved there at once.
    if (index_ + 1 != sliding)
        if (auto next = slide(index_ + 1)) next->x = kRightX;
    // This also clears any shift a slide picked up when it was dragged along as a neighbour of an
    // earlier page.
    if (index_ - 1 != sliding)
        if (auto prev = slide(index_ - 1)) prev->x = kLeftX;
}

void SlideView::advance() {
    slideTo(index_, kLeftX);
    // The incoming slide goes last so that lastSlideTween_ holds its tween for the next drag.
    slideTo(index_ + 1, kCentreX);
    ++index_;
    // From page 2 to 3, slide 2 is still gliding left and is skipped, while slide 4 is put at the
    // right.
    parkNeighbours(index_ - 1);
    setPageText();
}

void SlideView::goBack() {
    slideTo(index_, kRightX);
    slideTo(index_ - 1, kCentreX);
    --index_;
    parkNeighbours(index_ + 1);
    setPageText();
}

void SlideView::snapBack() {
    // index_ is unchanged, so all three slides return from where the drag left them; slideTo skips
    // a neighbour that does not exist.
    slideTo(index_, kCentreX);
    slideTo(index_ - 1, kLeftX);
    slideTo(index_ + 1, kRightX);
}

eng::Ref<SlideView> newSlideView(eng::Group* parent, std::vector<std::string> files) {
    auto view = eng::create<SlideView>(parent, std::move(files));
    // The constructor only stores the file names and the view's name; the backdrop, slides and
    // page text exist from here on, and pageText() relies on them.
    view->build();
    return view;
}

}  // namespace zub
