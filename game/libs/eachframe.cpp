#include "libs/eachframe.h"

#include <algorithm>
#include <utility>

#include "app/context.h"
#include "core/engine.h"

namespace zub {

namespace {

class FunctionListener : public FrameListener {
public:
    explicit FunctionListener(std::function<void()> fn) : fn_(std::move(fn)) {}
    void eachFrame() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

}  // namespace

EachFrame::~EachFrame() {
    if (subscription_ && eng::hasEngine()) eng::engine().enterFrame.remove(*subscription_);
}

std::shared_ptr<FrameListener> EachFrame::add(std::shared_ptr<FrameListener> listener) {
    if (!list_) {
        list_.emplace();
        ++generation_;
        subscription_ = eng::engine().enterFrame.add([this] { dispatch(); });
    }
    list_->push_back(listener);
    return listener;
}

std::shared_ptr<FrameListener> EachFrame::add(std::function<void()> fn) {
    return add(std::static_pointer_cast<FrameListener>(std::make_shared<FunctionListener>(std::move(fn))));
}

void EachFrame::remove(const std::shared_ptr<FrameListener>& listener) {
    if (!listener || !list_) return;
    auto it = std::find(list_->begin(), list_->end(), listener);
    if (it == list_->end()) return;
    list_->erase(it);
    if (list_->empty()) removeAll();
}

void EachFrame::removeAll() {
    if (subscription_ && eng::hasEngine()) eng::engine().enterFrame.remove(*subscription_);
    subscription_.reset();
    list_.reset();
}

void EachFrame::dispatch() {
    if (!list_) return;
    // A plain indexed walk over the count at the start. Listeners may add or remove others
    // while it runs: removal erases at once, so a removed listener cannot be reached again,
    // and the bounds are checked on every step. The one being called is held by a copy of
    // its pointer (no allocation) in case it removes itself.
    const unsigned generation = generation_;
    const std::size_t count = list_->size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!list_ || generation_ != generation || i >= list_->size()) break;
        std::shared_ptr<FrameListener> listener = (*list_)[i];
        if (listener) listener->eachFrame();
    }
}

EachFrame& eachframe() { return shared<EachFrame>(); }

}  // namespace zub
