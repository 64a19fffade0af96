#include "libs/relayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/context.h"
#include "core/engine.h"

namespace zub {

namespace {

class FunctionListener : public RelayoutListener {
public:
    explicit FunctionListener(std::function<void()> fn) : fn_(std::move(fn)) {}
    void relayout() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

/// The anchor fractions in scan order: x = 0 with y = 0, 0.5, 1; then x = 0.5; then x = 1.
constexpr double kFractions[] = {0, 0.5, 1};
/// An object farther than this share of the larger visible dimension from every anchor
/// point keeps its position.
constexpr double kAnchorReach = 0.33;

}  // namespace

Relayout::Relayout() {
    const eng::Screen& screen = eng::engine().screen;
    W = screen.visibleWidth();
    H = screen.visibleHeight();
    CX = W / 2;
    CY = H / 2;
    // Subscribed for the whole run, ahead of the walker, which subscribes on the first add.
    updater_ = eng::engine().resize.add([this] { update(); });
}

Relayout::~Relayout() {
    if (!eng::hasEngine()) return;
    eng::engine().resize.remove(updater_);
    if (walker_) eng::engine().resize.remove(*walker_);
}

RelayoutRecord Relayout::add(eng::Ref<eng::DisplayObject> object) {
    Entry entry;
    entry.key = object.get();
    RelayoutRecord& r = entry.record;
    const eng::DisplayObject& obj = *object;
    r.width = obj.width() == W;
    r.height = obj.height() == H;
    double best = std::numeric_limits<double>::infinity();
    double bestX = 0, bestY = 0;
    for (double fx : kFractions) {
        for (double fy : kFractions) {
            const double d = std::hypot(obj.x - fx * W, obj.y - fy * H);
            if (d < best) {
                best = d;
                bestX = fx;
                bestY = fy;
            }
        }
    }
    if (best < std::max(kAnchorReach * W, kAnchorReach * H)) {
        r.hasAnchor = true;
        r.anchorX = bestX;
        r.anchorY = bestY;
        r.offsetX = obj.x - bestX * W;
        r.offsetY = obj.y - bestY * H;
    }
    entry.object = std::move(object);
    const RelayoutRecord record = r;
    ensureList();
    dropGone();
    list_->push_back(std::move(entry));
    return record;
}

void Relayout::ensureList() {
    if (list_) return;
    list_.emplace();
    ++generation_;
    walker_ = eng::engine().resize.add([this] { walk(); });
}

std::shared_ptr<RelayoutListener> Relayout::add(std::shared_ptr<RelayoutListener> listener) {
    ensureList();
    Entry entry;
    entry.listener = listener;
    list_->push_back(std::move(entry));
    return listener;
}

std::shared_ptr<RelayoutListener> Relayout::add(std::function<void()> fn) {
    return add(std::static_pointer_cast<RelayoutListener>(std::make_shared<FunctionListener>(std::move(fn))));
}

void Relayout::remove(const eng::DisplayObject* object) {
    if (!object || !list_) return;
    auto it = std::find_if(list_->begin(), list_->end(),
                           [object](const Entry& e) { return !e.listener && e.key == object; });
    if (it == list_->end()) return;
    eraseAt(static_cast<std::size_t>(it - list_->begin()));
    if (list_->empty()) removeAll();
}

void Relayout::remove(const std::shared_ptr<RelayoutListener>& listener) {
    if (!listener || !list_) return;
    auto it = std::find_if(list_->begin(), list_->end(), [&](const Entry& e) { return e.listener == listener; });
    if (it == list_->end()) return;
    eraseAt(static_cast<std::size_t>(it - list_->begin()));
    if (list_->empty()) removeAll();
}

void Relayout::eraseAt(std::size_t index) {
    list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(index));
    if (static_cast<std::ptrdiff_t>(index) < walkAt_) --walkAt_;
}

void Relayout::dropGone() {
    for (std::size_t i = list_->size(); i-- > 0;) {
        const Entry& e = (*list_)[i];
        if (!e.listener && !e.object) eraseAt(i);
    }
}

void Relayout::removeAll() {
    if (walker_ && eng::hasEngine()) eng::engine().resize.remove(*walker_);
    walker_.reset();
    list_.reset();
}

std::optional<RelayoutRecord> Relayout::recordOf(const eng::DisplayObject* object) const {
    if (!object || !list_) return std::nullopt;
    for (const Entry& e : *list_)
        if (!e.listener && e.key == object) return e.record;
    return std::nullopt;
}

void Relayout::update() {
    eng::Engine& e = eng::engine();
    W = e.screen.visibleWidth();
    H = e.screen.visibleHeight();
    CX = W / 2;
    CY = H / 2;
    const eng::Vec2 origin = e.screen.origin();
    e.root().x = origin.x;
    e.root().y = origin.y;
}

void Relayout::walk() {
    if (!list_) return;
    // Backwards, so that taking an entry out leaves the entries still to visit in place.
    // Listeners may change the list while it runs: a removal below the current position
    // moves the position with the entries that shifted, entries added now are first
    // visited at the next resize, and the walk ends when the list is dropped.
    const unsigned generation = generation_;
    for (walkAt_ = static_cast<std::ptrdiff_t>(list_->size()) - 1; walkAt_ >= 0; --walkAt_) {
        Entry& entry = (*list_)[static_cast<std::size_t>(walkAt_)];
        if (entry.listener) {
            std::shared_ptr<RelayoutListener> listener = entry.listener;
            listener->relayout();
            if (!list_ || generation_ != generation) break;
            continue;
        }
        eng::DisplayObject* obj = entry.object.get();
        if (!obj) {
            eraseAt(static_cast<std::size_t>(walkAt_));
            continue;
        }
        const RelayoutRecord& r = entry.record;
        if (r.hasAnchor) {
            obj->x = r.anchorX * W + r.offsetX;
            obj->y = r.anchorY * H + r.offsetY;
        }
        if (r.width) obj->setWidth(W);
        if (r.height) obj->setHeight(H);
    }
    walkAt_ = -1;
}

Relayout& relayout() { return shared<Relayout>(); }

}  // namespace zub
