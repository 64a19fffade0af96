/*
 * Gives the overlay panels their shared behaviour: showing over a shade, following screen resizes,
 * laying out button rows and releasing a halted level. A panel registers one placing function with
 * the relayout list and takes it off again when destroyed.
 */
#include "classes/panel.h"

#include <algorithm>

#include "base/context.h"
#include "classes/click_button.h"
#include "core/engine.h"
#include "libs/controller.h"
#include "libs/databox.h"
#include "libs/relayout.h"

namespace zub {

Panel::Panel(eng::Group* g) : g_(g ? g->ref().as<eng::Group>() : eng::Ref<eng::Group>()) {}

// Without a context there is no relayout list to reach, so removal is skipped.
Panel::~Panel() {
    if (onResize_ && hasContext()) relayout().remove(onResize_);
}

// For example, a lower edge at local y 1100 over content 960 high gives 140; a higher edge gives
// 0.
double Panel::screenDrop() const {
    const eng::Screen& screen = eng::engine().screen;
    const double bottom = screen.origin().y + screen.visibleHeight();
    const eng::Group* g = g_.get();
    const double local = g ? g->contentToLocal(0, bottom).y : bottom;
    return std::max(0.0, local - eng::Screen::kContentHeight);
}

// A second call replaces the earlier listener, so only the latest function follows resizes.
void Panel::placeOnEveryResize(std::function<void()> place) {
    place();
    if (onResize_) relayout().remove(onResize_);
    onResize_ = relayout().add(std::move(place));
}

void Panel::showOverShade() {
    isVisible = true;
    // The shade is made before toFront(), or it would cover the panel.
    shade = newShade(g_.get());
    toFront();
}

void Panel::onRemoved() {
    eng::Group::onRemoved();
    if (Controller* c = loadedController()) c->dropGonePanels();
}

eng::Ref<eng::Button> newPanelButton(eng::Group* parent, const std::string& file, double w, double h,
                                     std::function<void()> action) {
    return newClickButton(parent, roundButtonDef(file, w, h), 0, 0, std::move(action));
}

void layoutRow(const std::vector<RowSlot>& slots, double y, double gap) {
    std::vector<std::pair<const RowSlot*, double>> shown;  // slot, width
    double total = 0;
    for (const RowSlot& slot : slots) {
        double w = 0;
        bool visible = false;
        for (const auto& b : slot) {
            if (!b) continue;
            // Hidden buttons count towards the width too, so switching between buttons that share
            // a slot does not shift the row.
            w = std::max(w, b->width());
            visible = visible || b->isVisible;
        }
        if (!visible) continue;
        total += (shown.empty() ? 0 : gap) + w;
        shown.emplace_back(&slot, w);
    }
    // Widths 100 and 60 with gap 20 total 180: left starts at -90, and the centres fall at -40 and
    // 60.
    double left = -total / 2;
    for (const auto& [slot, w] : shown) {
        for (const auto& b : *slot) b->setPosition(left + w / 2, y);
        left += w + gap;
    }
}

// An empty callback is skipped, but the flag is still set.
void releaseLevel(const std::function<void()>& startPhysics) {
    if (startPhysics) startPhysics();
    databox().set("isResume", true);
}

}  // namespace zub
