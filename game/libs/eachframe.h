// eachframe: one ordered list of frame listeners, called once per frame, so that scenes
// and modules do not each subscribe to the engine's frame event. The dispatcher is
// subscribed to the engine only while the list exists (from the first add until it
// empties or removeAll). A listener may stand in the list more than once.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/listeners.h"

namespace zub {

/// An object with an `eachFrame` operation.
class FrameListener {
public:
    virtual ~FrameListener() = default;
    virtual void eachFrame() = 0;
};

class EachFrame {
public:
    ~EachFrame();
    /// Appends a listener and returns it.
    std::shared_ptr<FrameListener> add(std::shared_ptr<FrameListener> listener);
    /// Wraps a function as a listener, appends it and returns the wrapper (keep it to remove it).
    std::shared_ptr<FrameListener> add(std::function<void()> fn);
    /// A listener of a derived type, returned as that type.
    template <class L, std::enable_if_t<std::is_base_of_v<FrameListener, L>, int> = 0>
    std::shared_ptr<L> add(std::shared_ptr<L> listener) {
        add(std::static_pointer_cast<FrameListener>(listener));
        return listener;
    }
    /// Removes the first occurrence; when the list empties, removeAll().
    void remove(const std::shared_ptr<FrameListener>& listener);
    void removeAll();
    /// The listeners (empty when the list does not exist).
    bool hasList() const { return list_.has_value(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }

    /// Whether the dispatcher is subscribed to the engine's frame event.
    bool isSubscribed() const { return subscription_.has_value(); }

private:
    void dispatch();
    std::optional<std::vector<std::shared_ptr<FrameListener>>> list_;
    std::optional<eng::ListenerId> subscription_;
    /// Takes out the listener at `index`, keeping a running walk on its next listener.
    void eraseAt(std::size_t index);
    /// Counts the lists made and dropped, so a walk stops when its list was dropped under it.
    unsigned generation_ = 0;
    /// The running walk: the position being called and the end of the walk (-1: none).
    std::ptrdiff_t walkAt_ = -1, walkEnd_ = -1;
    /// Listeners taken out while a walk runs, kept until it ends.
    std::vector<std::shared_ptr<FrameListener>> dropped_;
    [[gnu::noinline]] void releaseDropped();
};

EachFrame& eachframe();

}  // namespace zub
