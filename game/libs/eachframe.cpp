#include "libs/eachframe.h"

#include <algorithm>
#include <utility>

#include "base/context.h"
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
    eraseAt(static_cast<std::size_t>(it - list_->begin()));
    if (list_->empty()) removeAll();
}

void EachFrame::eraseAt(std::size_t index) {
    if (walkAt_ >= 0) dropped_.push_back(std::move((*list_)[index]));
    list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(index));
    const auto at = static_cast<std::ptrdiff_t>(index);
    if (at <= walkAt_) --walkAt_;
    if (at < walkEnd_) --walkEnd_;
}

void EachFrame::removeAll() {
    if (subscription_ && eng::hasEngine()) eng::engine().enterFrame.remove(*subscription_);
    subscription_.reset();
    ++generation_;  // (a running walk sees its list gone)
    if (walkAt_ >= 0 && list_)
        for (auto& listener : *list_) dropped_.push_back(std::move(listener));
    list_.reset();
}

void EachFrame::dispatch() {
    if (!list_) return;
    // A plain indexed walk over the count at the start. Listeners may add or remove others
    // while it runs: a removal before the current position moves the position back with
    // the listeners that shifted, so none is skipped or called twice and a removed one is
    // never reached; listeners added now are first called in the next frame. Listeners
    // taken out during the walk are kept alive until it ends, so the one being called may
    // remove itself or empty the list.
    const unsigned generation = generation_;
    walkEnd_ = static_cast<std::ptrdiff_t>(list_->size());
    for (walkAt_ = 0; walkAt_ < walkEnd_; ++walkAt_) {
        if (FrameListener* listener = (*list_)[static_cast<std::size_t>(walkAt_)].get()) listener->eachFrame();
        if (generation_ != generation) break;  // the list was dropped (and maybe made again)
    }
    walkAt_ = walkEnd_ = -1;
    if (!dropped_.empty()) releaseDropped();  // most frames: none was taken out
}

void EachFrame::releaseDropped() {
    // Their destructors may reach this list again: they go from a list of their own.
    const auto gone = std::move(dropped_);
    dropped_.clear();
}

EachFrame& eachframe() { return shared<EachFrame>(); }

}  // namespace zub
