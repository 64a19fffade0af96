/*
 * Answers questions about a node's tags, properties, box and animations, and searches its subtree.
 * A resize stores the new box and then refits the drawing to it; x and y stay put, so a
 * bottom-origin node grows upward from its base. A node without a box takes its size and bounds
 * from Group and ignores resizing. All searches go through collect(), which follows docChildren_
 * and so the document's order.
 */
#include "level/node.h"

#include <algorithm>

namespace eng::level {

bool Node::hasTag(std::string_view tag) const {
    return std::any_of(tags_.begin(), tags_.end(), [&](const std::string& t) { return t == tag; });
}

const std::string& Node::firstTag() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return tags_.empty() ? none : tags_.front();
}

const Property* Node::property(const std::string& key) const {
    auto it = properties_.find(key);
    return it == properties_.end() ? nullptr : &it->second;
}

// Nothing is converted: a property stored as the text "5" gives the same empty result as a missing
// key. The string and bool versions work alike.
std::optional<double> Node::numberProperty(const std::string& key) const {
    const Property* p = property(key);
    if (p && std::holds_alternative<double>(*p)) return std::get<double>(*p);
    return std::nullopt;
}

std::optional<std::string> Node::stringProperty(const std::string& key) const {
    const Property* p = property(key);
    if (p && std::holds_alternative<std::string>(*p)) return std::get<std::string>(*p);
    return std::nullopt;
}

std::optional<bool> Node::boolProperty(const std::string& key) const {
    const Property* p = property(key);
    if (p && std::holds_alternative<bool>(*p)) return std::get<bool>(*p);
    return std::nullopt;
}

double Node::width() const { return hasBox_ ? boxW_ : Group::width(); }
double Node::height() const { return hasBox_ ? boxH_ : Group::height(); }

void Node::setWidth(double w) {
    if (!hasBox_) return;
    // A negative width becomes 0, which keeps the left edge in localBox() from passing the right
    // one.
    boxW_ = std::max(0.0, w);
    layoutDrawing();
}

void Node::setHeight(double h) {
    if (!hasBox_) return;
    boxH_ = std::max(0.0, h);
    layoutDrawing();
}

Bounds Node::localBox() const {
    if (!hasBox_) return Group::localBox();
    Bounds b;
    // The y axis points down. A box 20 high spans -20 to 0 with a bottom origin and -10 to 10 with
    // a centre origin; x is centred in both cases.
    const double top = origin_ == Origin::Bottom ? -boxH_ : -boxH_ / 2;
    b.add(Vec2{-boxW_ / 2, top});
    b.add(Vec2{boxW_ / 2, top + boxH_});
    return b;
}

Bounds Node::contentBounds() const { return hasBox_ ? DisplayObject::contentBounds() : Group::contentBounds(); }

void Node::layoutDrawing() {
    // The drawing is anchored at its centre, on the centre of the node's box.
    DisplayObject* d = drawing_.get();
    if (!d) return;
    const Bounds b = localBox();
    d->setWidth(boxW_);
    d->setHeight(boxH_);
    // The offset is added after centring, so it stays the same distance at every size. A
    // bottom-origin box of 40 x 20 without an offset puts the drawing's centre at (0, -10).
    d->x = (b.xMin + b.xMax) / 2 + drawOffset_.x;
    d->y = (b.yMin + b.yMax) / 2 + drawOffset_.y;
}

bool Node::hasAnimation(const std::string& name) const { return sprite_ && sprite_->hasSequence(name); }

std::vector<std::string> Node::animationNames() const {
    return sprite_ ? sprite_->sequenceNames() : std::vector<std::string>{};
}

bool Node::setSequence(const std::string& name) { return sprite_ && sprite_->setSequence(name); }

const std::string& Node::sequence() const {
    static const std::string none;
    return sprite_ ? sprite_->sequence() : none;
}

void Node::restart() {
    if (Sprite* s = sprite_.get()) s->restart();
}

bool Node::setFrameByName(const std::string& name) { return sprite_ && sprite_->setFrameByName(name); }

template <class Match>
void Node::collect(std::vector<Ref<Node>>& out, const Match& match, bool firstOnly) {
    // Returning here leaves out the whole subtree of a removed node, not just the node itself.
    if (isRemoved()) return;
    // The node is tested before its children, so a parent comes before its descendants in the
    // results.
    if (match(*this)) {
        out.push_back(Ref<Node>(std::static_pointer_cast<Node>(shared_from_this())));
        if (firstOnly) return;
    }
    for (const auto& child : docChildren_) {
        Node* c = child.get();
        if (!c) continue;
        c->collect(out, match, firstOnly);
        // This test relies on `out` being empty when the search starts; with earlier entries in
        // it, the walk would end after the first child.
        if (firstOnly && !out.empty()) return;
    }
}

Ref<Node> Node::findByName(std::string_view uniqueName) {
    std::vector<Ref<Node>> out;
    collect(out, [&](const Node& n) { return n.name == uniqueName; }, true);
    return out.empty() ? Ref<Node>() : out.front();
}

std::vector<Ref<Node>> Node::listByTags(std::initializer_list<std::string_view> anyOf) {
    std::vector<Ref<Node>> out;
    collect(
        out,
        [&](const Node& n) {
            // A node that carries several of the tags is listed once, and an empty tag list
            // matches no node.
            return std::any_of(anyOf.begin(), anyOf.end(), [&](std::string_view t) { return n.hasTag(t); });
        },
        false);
    return out;
}

std::vector<Ref<Node>> Node::listByTags(const std::vector<std::string>& anyOf) {
    std::vector<Ref<Node>> out;
    collect(
        out,
        [&](const Node& n) {
            return std::any_of(anyOf.begin(), anyOf.end(), [&](const std::string& t) { return n.hasTag(t); });
        },
        false);
    return out;
}

std::vector<Ref<Node>> Node::childNodes() const {
    std::vector<Ref<Node>> out;
    for (const auto& c : docChildren_)
        if (c) out.push_back(c);
    return out;
}

Node* asNode(const Ref<DisplayObject>& obj) { return dynamic_cast<Node*>(obj.get()); }

}  // namespace eng::level
