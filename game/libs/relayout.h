// relayout: the size of the visible area (the whole screen in content units, letterbox
// bars included) and anchoring of screen-edge elements across resizes. An object added to
// it is remembered relative to the nearest of nine anchor points (corners, edge middles,
// centre) and put back there after every resize; an object as wide (or tall) as the
// visible area when added is stretched to the new size. On every resize the root of the
// display tree is moved to the screen origin.
//
// The visible size is published as W, H, CX, CY (names with a leading underscore and a
// capital letter are reserved in C++).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/display.h"
#include "core/listeners.h"

namespace zub {

/// An object with its own `relayout` operation.
class RelayoutListener {
public:
    virtual ~RelayoutListener() = default;
    virtual void relayout() = 0;
};

/// What relayout remembers of an anchored display object.
struct RelayoutRecord {
    bool hasAnchor = false;
    double anchorX = 0, anchorY = 0;  ///< 0, 0.5 or 1 of W and H
    double offsetX = 0, offsetY = 0;  ///< distance from that point in content units
    bool width = false, height = false;
};

class Relayout {
public:
    Relayout();
    ~Relayout();

    double W = 640, H = 960, CX = 320, CY = 480;

    /// Anchors a display object; returns its record.
    RelayoutRecord add(eng::Ref<eng::DisplayObject> object);
    std::shared_ptr<RelayoutListener> add(std::shared_ptr<RelayoutListener> listener);
    std::shared_ptr<RelayoutListener> add(std::function<void()> fn);
    /// A listener of a derived type, returned as that type.
    template <class L, std::enable_if_t<std::is_base_of_v<RelayoutListener, L>, int> = 0>
    std::shared_ptr<L> add(std::shared_ptr<L> listener) {
        add(std::static_pointer_cast<RelayoutListener>(listener));
        return listener;
    }
    void remove(const eng::DisplayObject* object);
    void remove(const std::shared_ptr<RelayoutListener>& listener);
    void removeAll();
    bool hasList() const { return list_.has_value(); }
    std::size_t size() const { return list_ ? list_->size() : 0; }
    /// The record of an anchored object, if it is in the list.
    std::optional<RelayoutRecord> recordOf(const eng::DisplayObject* object) const;
    /// Whether the walker is subscribed to the engine's resize event.
    bool isSubscribed() const { return walker_.has_value(); }

private:
    struct Entry {
        std::shared_ptr<RelayoutListener> listener;  ///< function or object with relayout()
        eng::Ref<eng::DisplayObject> object;         ///< or an anchored display object
        const eng::DisplayObject* key = nullptr;
        RelayoutRecord record;
    };
    void update();
    void walk();
    /// Makes the list and subscribes the walker when there is no list yet.
    void ensureList();
    std::optional<std::vector<Entry>> list_;
    std::optional<eng::ListenerId> walker_;
    eng::ListenerId updater_ = 0;
    /// Takes out the entry at `index`, keeping a running walk on its next entry.
    void eraseAt(std::size_t index);
    /// Takes out the entries of objects that are gone (a scene's shade, its panels), so
    /// the list holds what lives now, however many scenes have come and gone.
    void dropGone();
    /// Counts the lists made, so a walk stops when its list was dropped under it.
    unsigned generation_ = 0;
    /// The position of the running walk (-1: none).
    std::ptrdiff_t walkAt_ = -1;
};

Relayout& relayout();

}  // namespace zub
